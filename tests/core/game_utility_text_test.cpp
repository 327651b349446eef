/*
 * Checks the helpers that turn text into colours, numbers, enum values and table lines, along with
 * the digit count and the clock reading. Most cases are tables of input and expected value, with
 * malformed input giving 0 or no lines instead of an error. The line tests use a fixture that
 * moves the assets root to a temporary folder, write files under resources there and load them by
 * bare name. The clock and the assets root are shared settings, so the tests that change them put
 * them back.
 */
#include "core/game_utility_text.h"

#include "engine/base/local_clock.h"
#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// ASK carries an explicit 4, so the table is also tried on values that do not simply count up from
// zero.
#define TEST_OP_MEMBERS(X) X(TALK) X(ASK, 4) X(FINISH)
TW_ENUM(TestOp, int, TEST_OP_MEMBERS)

using namespace GameUtility;
using engine::Color;

TEST(GameUtilityText, Colours) {
    struct Case {
        const char* what;
        Color actual;
        Color expected;
    };
    // The low three bytes are red, green and blue, and alpha is passed separately: 0x82, 0xAE,
    // 0xC9 are 130, 174, 201. The comparison is exact, so expected values are written as the same
    // division by 255.
    const Case cases[] = {
        {"hex2Color(0x82AEC9, 255)", hex2Color(0x82AEC9, 255), {130 / 255.0f, 174 / 255.0f, 201 / 255.0f, 1.0f}},
        {"top byte ignored", hex2Color(0x12FF0000, 128), {1.0f, 0.0f, 0.0f, 128 / 255.0f}},
        {"sign bit ignored", hex2Color(static_cast<int>(0xFF00FF00u), 0), {0.0f, 1.0f, 0.0f, 0.0f}},
        {"getColor(255, 0, 0, 0)", getColor(255, 0, 0, 0), {1.0f, 0.0f, 0.0f, 0.0f}},
        {"getColor is not clamped", getColor(510, 0, -255, 255), {2.0f, 0.0f, -1.0f, 1.0f}},
        {"colorFromHex alias", colorFromHex(0x0000FF, 255), {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(GameUtilityText, NumbersReadWithInvariantRules) {
    struct IntCase {
        const char* text;
        int expected;
    };
    // Blanks and a carriage return around the number are skipped, but the rest must be a whole
    // int, or the result is 0. That includes values one step outside the int range. The lowest int
    // is written as a subtraction because 2147483648 does not fit an int literal.
    const IntCase ints[] = {
        {" 12", 12},    {"12\r", 12},         {" 42 ", 42},          {"-3", -3},          {"-7", -7},
        {"+5", 5},      {"abc", 0},           {"", 0},               {"4.2", 0},          {"1,000", 0},
        {"1e3", 0},     {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
        {"-2147483649", 0}, {"- 3", 0},       {"3 4", 0},
    };
    for (const IntCase& c : ints) EXPECT_EQ(parseInt(c.text), c.expected) << '"' << c.text << '"';

    struct FloatCase {
        const char* text;
        float expected;
    };
    // Unlike parseInt, this accepts exponents and drops commas as group separators wherever they
    // stand, so "1,5" reads as 15. The word nan gives 0, so text cannot bring a NaN in.
    const FloatCase floats[] = {
        {"1e3", 1000.0f}, {"abc", 0.0f},   {" 12", 12.0f},     {"12\r", 12.0f},       {"-3", -3.0f},
        {"2.5", 2.5f},    {"1,000.5", 1000.5f}, {"-1.5E-1", -0.15f}, {"2147483648", 2147483648.0f},
        {"", 0.0f},       {"1.2.3", 0.0f}, {"nan", 0.0f},      {"1,5", 15.0f},
    };
    for (const FloatCase& c : floats) EXPECT_FLOAT_EQ(parseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(GameUtilityText, DigitCounts) {
    struct Case {
        int n;
        int expected;
    };
    // Negative numbers count as one digit, whatever their size. Values just below a power of ten
    // are here because a single-precision log10 of 9'999'995 rounds to 7 and would give 8 digits.
    const Case cases[] = {{0, 1},         {-5, 1},         {9, 1},           {10, 2},
                          {99, 2},        {100, 3},        {9'999'995, 7},   {9'999'999, 7},
                          {10'000'000, 8}, {2'147'483'647, 10}, {-2'147'483'647 - 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(getDigitNum(c.n), c.expected) << c.n;
    EXPECT_EQ(digitCount(12345), 5);
}

TEST(GameUtilityText, NowSecondsIsTheEngineLocalClock) {
    engine::LocalClock::set(1'000'000.25);
    EXPECT_DOUBLE_EQ(getNowSeconds(), 1'000'000.25);
    engine::LocalClock::advance(2.0);
    EXPECT_DOUBLE_EQ(getNowSeconds(), 1'000'002.25);
    // The clock set above would otherwise stay fixed for later tests. With real time, the one
    // thing to check is that it does not run backwards.
    engine::LocalClock::useSystem();
    const double first = getNowSeconds();
    EXPECT_GE(getNowSeconds(), first);
}

TEST(GameUtilityText, EnumTableKeysByExactName) {
    const auto table = getEnumTable<TestOp>();
    EXPECT_EQ(table.size(), 3u);
    ASSERT_TRUE(table.contains("TALK"));
    EXPECT_EQ(table.at("TALK"), TestOp::TALK);
    EXPECT_EQ(table.at("ASK"), TestOp::ASK);
    EXPECT_EQ(table.at("FINISH"), TestOp::FINISH);
    EXPECT_FALSE(table.contains("talk"));
    // The second name for the helper must give an equal table.
    EXPECT_EQ(mapEnumNames<TestOp>(), table);
}

// Points the assets root at a temporary folder for one test.
class GameUtilityTextLines : public ::testing::Test {
protected:
    void SetUp() override { engine::AssetPaths::setRoot(mFolder.path()); }
    // Runs before mFolder is destroyed, so the root does not point at a folder that is gone.
    void TearDown() override { engine::AssetPaths::resetRoot(); }

    engine::testing::TempFolder mFolder;
};

TEST_F(GameUtilityTextLines, DropsTheHeadersAndKeepsTheLastPiece) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // The text is split at each newline and the first two pieces are dropped. A final newline
    // therefore leaves one empty piece at the end, and a carriage return stays on its line.
    // "h1\nh2\n" has a third, empty piece, while "h1\nh2" has none.
    const Case cases[] = {
        {"h1\nh2\na\nb\n", {"a", "b", ""}},
        {"h1\nh2\na\nb", {"a", "b"}},
        {"h1\r\nh2\r\na,1\r\nb,2\r\n", {"a,1\r", "b,2\r", ""}},
        {"h1\nh2\n", {""}},
        {"h1\nh2", {}},
        {"h1\nh2\n\n\nc", {"", "", "c"}},
    };
    for (const Case& c : cases) {
        // The same file is rewritten for each case, so lines remembered from an earlier load would
        // fail the comparison.
        mFolder.put("resources/Table.txt", c.text);
        EXPECT_EQ(loadTextLines("Table"), c.expected) << c.text;
    }
}

TEST_F(GameUtilityTextLines, MissingOrHeaderlessTablesLogAndGiveNoLines) {
    engine::LogCapture log;
    EXPECT_TRUE(loadTextLines("Missing").empty());
    EXPECT_TRUE(log.contains("[TextResources]"));

    mFolder.put("resources/OneLine.txt", "only a header");
    mFolder.put("resources/Empty.txt", "");
    // Clears the message about the missing file, so the count below covers the two short files,
    // one warning each.
    log.clear();
    EXPECT_TRUE(loadTextLines("OneLine").empty());
    EXPECT_TRUE(loadTextLines("Empty").empty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("[GameUtility] loadTextLines: \"OneLine\""));
}

}  // namespace
}  // namespace tw
