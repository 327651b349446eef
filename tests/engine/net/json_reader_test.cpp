/*
 * Covers what the JSON reader accepts, which kind of value each text becomes, and how it refuses
 * the rest. A refused text gives a None value and exactly one warning, while an accepted one logs
 * nothing. Besides syntax there are two limits, on nesting depth and on size in bytes, each with
 * its own message.
 */
#include "engine/net/json_reader.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

using ::testing::HasSubstr;
using Kind = JsonValue::Kind;

// Lists nested `depth` deep with nothing inside, at two bytes a level: nestedLists(2) is "[[]]".
std::string nestedLists(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, ReadsEveryKind) {
    struct Case {
        const char* text;
        JsonValue expected;
    };
    // Whole numbers stay integers as long as they fit in 64 signed bits; one past the maximum
    // becomes a double. A fraction or an exponent makes a double even when the value is whole, as
    // in "1.0" and "1e3". For a repeated key the last value wins.
    const Case cases[] = {
        {"null", JsonValue(nullptr)},
        {" true ", JsonValue(true)},
        {"false", JsonValue(false)},
        {"42", JsonValue(std::int64_t(42))},
        {"-7", JsonValue(std::int64_t(-7))},
        {"9223372036854775807", JsonValue(std::numeric_limits<std::int64_t>::max())},
        {"-9223372036854775808", JsonValue(std::numeric_limits<std::int64_t>::min())},
        {"9223372036854775808", JsonValue(9223372036854775808.0)},
        {"1.0", JsonValue(1.0)},
        {"1e3", JsonValue(1000.0)},
        {"-0.25", JsonValue(-0.25)},
        {R"("h\u00e9llo \"x\"")", JsonValue(std::string("héllo \"x\""))},
        {R"("\ud83d\ude00")", JsonValue(std::string("😀"))},
        {R"([1, "a", null])", JsonValue(JsonValue::List{JsonValue(std::int64_t(1)), JsonValue(std::string("a")),
                                                        JsonValue(nullptr)})},
        {R"({"b": [], "a": {}})", JsonValue(JsonValue::Map{{"a", JsonValue(JsonValue::Map{})},
                                                            {"b", JsonValue(JsonValue::List{})}})},
        {R"({"k": 1, "k": 2})", JsonValue(JsonValue::Map{{"k", JsonValue(std::int64_t(2))}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so that a message from one text can't be counted against
        // the next.
        LogCapture log;
        EXPECT_EQ(JsonReader::read(c.text), c.expected);
        EXPECT_TRUE(log.entries().empty());
    }
}

TEST(JsonReader, TextThatIsNotJsonReadsAsNone) {
    // Held as std::string because one case has a zero byte inside, which a plain C string would
    // end at; its length, 5, is given for that reason. "1e999" is well formed but too large for a
    // double, and is refused rather than read as infinity.
    const std::string cases[] = {
        "",
        "   ",
        "nul",
        "{",
        "[1,]",
        "{\"a\" 1}",
        "1 2",
        "NaN",
        "1e999",
        "// comment\n1",
        "'single'",
        "\"\xff\"",           // not UTF-8
        "\"\xc3\"",           // cut off inside a character
        "\"\xed\xa0\x80\"",   // an encoded surrogate
        R"("\ud800")",         // a lone surrogate escape
        std::string("\"a\0b\"", 5),
        "\"tab\tinside\"",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_TRUE(JsonReader::read(text).isNone());
        // ASSERT, because the lines below index entries()[0].
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
        EXPECT_THAT(log.entries()[0].message, HasSubstr("[JsonReader] not JSON: syntax error at byte"));
    }
}

TEST(JsonReader, NestingBeyondThirtyTwoLevelsIsRefused) {
    EXPECT_EQ(JsonReader::read(nestedLists(32)).kind(), Kind::List);
    std::string deepMap = "1";
    // Wraps the number in 32 maps. The number itself isn't a level, so this is the deepest text
    // that is accepted.
    for (int level = 0; level < 32; ++level) deepMap = "{\"k\":" + deepMap + "}";
    EXPECT_EQ(JsonReader::read(deepMap)[std::string_view("k")].kind(), Kind::Map);

    // The first two are one level too deep. The last takes 60,000 bytes, under the size limit, so
    // it is the depth check that has to stop it.
    const std::string tooDeep[] = {nestedLists(33), "{\"k\":" + deepMap + "}", nestedLists(30'000)};
    for (const std::string& text : tooDeep) {
        SCOPED_TRACE(text.substr(0, 40));
        LogCapture log;
        EXPECT_TRUE(JsonReader::read(text).isNone());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].message, "[JsonReader] not JSON: nested deeper than 32 levels");
    }
}

TEST(JsonReader, BodiesOverSixtyFourKibibytesAreRefusedUnread) {
    // The two quotes take the missing two bytes, so the text is exactly at the limit and must
    // still be read.
    const std::string fits = "\"" + std::string(JsonReader::cMaxBytes - 2, 'a') + "\"";
    EXPECT_EQ(JsonReader::read(fits).asText().size(), JsonReader::cMaxBytes - 2);

    LogCapture log;
    // A trailing space is valid JSON, so only the size, now one byte over, can be the reason for
    // the refusal.
    EXPECT_TRUE(JsonReader::read(fits + " ").isNone());
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, "[JsonReader] not read: 65537 bytes is over the limit of 65536");
}

}  // namespace
}  // namespace engine
