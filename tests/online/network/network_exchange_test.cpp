/*
 * Checks how a NetworkExchange turns a finished answer into values, without any network. Each case
 * passes finish() a status, a raw body and whether a list was asked for, then reads the getters.
 * Content that cannot be used gives fallbacks (empty text, 0 or no value) instead of an error.
 */
#include "online/network/network_exchange.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw {
namespace {

// What the getters make of every kind of value an answer can hold; none of
// them may throw, whatever the server sent.
TEST(NetworkExchange, GettersReadEveryKindOfValueWithoutFailing) {
    struct Case {
        std::string body;
        std::string text;
        std::int32_t parsed;
        std::optional<std::int32_t> asInt;
    };
    // getBody() returns only texts, while the two integer getters take a text or a number that is
    // a whole 32-bit integer. Spaces around it are skipped, so " -45 " gives -45; 5000000000
    // exceeds 2147483647 and fails. parseBody() then gives 0, which looks like a real 0; only
    // getBodyAsInt() tells them apart.
    const Case cases[] = {
        {R"({"v":"123"})", "123", 123, 123},
        {R"({"v":" -45 "})", " -45 ", -45, -45},
        {R"({"v":"abc"})", "abc", 0, std::nullopt},
        {R"({"v":"12.5"})", "12.5", 0, std::nullopt},
        {R"({"v":"99999999999"})", "99999999999", 0, std::nullopt},
        {R"({"v":null})", "", 0, std::nullopt},
        {R"({"v":7})", "", 7, 7},
        {R"({"v":-2147483648})", "", -2147483648, -2147483648},
        {R"({"v":5000000000})", "", 0, std::nullopt},
        {R"({"v":1.5})", "", 0, std::nullopt},
        {R"({"v":true})", "", 0, std::nullopt},
        {R"({"v":["1"]})", "", 0, std::nullopt},
        {R"({"v":{"w":"1"}})", "", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        NetworkExchange exchange;
        exchange.finish(NetworkExchange::cSuccess, c.body, false);
        // A key counts as existing even when its value is null, so isExist() does not promise a
        // readable value.
        EXPECT_TRUE(exchange.isExist("v"));
        EXPECT_EQ(exchange.getBody("v"), c.text);
        EXPECT_EQ(exchange.parseBody("v"), c.parsed);
        EXPECT_EQ(exchange.getBodyAsInt("v"), c.asInt);
        EXPECT_FALSE(exchange.isExist("absent"));
        EXPECT_EQ(exchange.getBody("absent"), "");
        EXPECT_EQ(exchange.parseBody("absent"), 0);
        EXPECT_EQ(exchange.getBodyAsInt("absent"), std::nullopt);
    }
}

// Only a 200 with an object fills the map, only a list request's array the
// list; everything else leaves both empty.
TEST(NetworkExchange, OnlyTheExpectedShapeOfA200IsKept) {
    struct Case {
        std::int32_t result;
        std::string body;
        bool isArray;
        bool hasKey;
        bool hasArray;
    };
    const Case cases[] = {
        {200, R"({"ver":"1"})", false, true, false},
        {404, R"({"ver":"1"})", false, false, false},
        {200, "", false, false, false},
        {200, R"(["ver","1"])", false, false, false},
        {200, "not json", false, false, false},
        {200, R"(["a","b"])", true, false, true},
        {200, R"({"ver":"1"})", true, false, false},
        {500, R"(["a"])", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " " + c.body + (c.isArray ? " list" : ""));
        NetworkExchange exchange;
        exchange.finish(c.result, c.body, c.isArray);
        EXPECT_TRUE(exchange.isDone());
        // Success depends on the status alone: "not json" with a 200 succeeds but leaves nothing
        // to read.
        EXPECT_EQ(exchange.isSucceed(), c.result == 200);
        EXPECT_EQ(exchange.isExist("ver"), c.hasKey);
        EXPECT_EQ(exchange.getBodyArray().has_value(), c.hasArray);
    }
    NetworkExchange list;
    // Elements of a list may differ in type and are read one by one.
    list.finish(200, R"(["a",2])", true);
    ASSERT_TRUE(list.getBodyArray());
    ASSERT_EQ(list.getBodyArray()->size(), 2u);
    EXPECT_EQ((*list.getBodyArray())[0].asText(), "a");
    EXPECT_EQ((*list.getBodyArray())[1].asInt(), 2);
}

}  // namespace
}  // namespace tw
