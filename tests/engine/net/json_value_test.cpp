/*
 * Checks that reading a parsed document can't fail: a wrong kind gives the fallback, and a missing
 * key or index gives a None value that can itself be indexed further.
 */
#include "engine/net/json_value.h"

#include "engine/net/json_reader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonValue, ReadsOfTheWrongKindGiveTheFallback) {
    const JsonValue doc = JsonReader::read(R"({"ver": "1.2", "count": 3, "rate": 0.5, "on": true, "list": [10]})");
    EXPECT_EQ(doc["ver"].asText(), "1.2");
    EXPECT_EQ(doc["count"].asInt(), 3);
    // An integer also reads as a double, but not the other way round: 0.5 read as an integer below
    // gives the fallback and isn't cut to 0.
    EXPECT_EQ(doc["count"].asDouble(), 3.0);
    EXPECT_EQ(doc["rate"].asDouble(), 0.5);
    EXPECT_EQ(doc["rate"].asInt(-1), -1);
    EXPECT_EQ(doc["ver"].asInt(-1), -1);
    EXPECT_EQ(doc["count"].asText(), "");
    EXPECT_TRUE(doc["on"].asBool());
    EXPECT_EQ(doc["ver"].asBool(true), true);
    EXPECT_EQ(doc["list"][0].asInt(), 10);
    EXPECT_EQ(doc.size(), 5u);
    EXPECT_EQ(doc["list"].size(), 1u);

    EXPECT_TRUE(doc["missing"].isNone());
    EXPECT_TRUE(doc["missing"]["deeper"][3].isNone());
    EXPECT_TRUE(doc["list"][1].isNone());
    // A number doesn't index a map, nor a key a list.
    EXPECT_TRUE(doc[0].isNone());
    EXPECT_TRUE(doc["list"]["key"].isNone());
    EXPECT_TRUE(doc["count"].asList().empty());
    EXPECT_TRUE(doc["list"].asMap().empty());
    // Size counts the entries of lists and maps; a text has size 0 whatever its length.
    EXPECT_EQ(doc["ver"].size(), 0u);
}

}  // namespace
}  // namespace engine
