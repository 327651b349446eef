#include "engine/base/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// U+00E9 (2 bytes), U+3042 (3 bytes), U+1F600 (4 bytes, a surrogate pair).
const std::string cE = "\xC3\xA9";
const std::string cA = "\xE3\x81\x82";
const std::string cSmile = "\xF0\x9F\x98\x80";

TEST(Utf16, LengthCountsCodeUnits) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {cE + cA, 2},
        {cSmile, 2},
        {"a" + cSmile + "b", 4},
        {std::string(3, '\0'), 3},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(utf16Length(text), units) << text;
}

TEST(Utf16, EachMalformedByteIsOneUnit) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"\x80", 1},                  // stray continuation
        {"a\xBF\xBF" "b", 4},
        {"\xC3", 1},                  // truncated at the end
        {"\xE3\x81", 2},
        {"\xF0\x9F\x98", 3},
        {"\xE3\x81" "a", 3},          // truncated before an ASCII byte
        {"\xC0\xAF", 2},              // overlong '/'
        {"\xE0\x80\xAF", 3},
        {"\xED\xA0\x80", 3},          // an encoded surrogate
        {"\xF4\x90\x80\x80", 4},      // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", 5},  // five-byte form
        {"\xFF" + cSmile, 3},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(utf16Length(text), units) << testing::PrintToString(text);
}

TEST(Utf16, PrefixNeverEndsInsideASurrogatePair) {
    const std::string text = "a" + cSmile + cA + "b";  // units: a, hi, lo, A, b
    const std::pair<std::size_t, std::string> cases[] = {
        {0, ""},
        {1, "a"},
        {2, "a"},  // would split the pair: rounds down
        {3, "a" + cSmile},
        {4, "a" + cSmile + cA},
        {5, text},
        {500, text},
    };
    for (const auto& [units, expected] : cases) {
        EXPECT_EQ(utf16Prefix(text, units), expected) << units;
        EXPECT_LE(utf16Length(utf16Prefix(text, units)), units);
    }
    // Malformed bytes come back as they were.
    EXPECT_EQ(utf16Prefix("\xC3" "ab", 2), "\xC3" "a");
}

TEST(Utf16, SubstringIsTheDifferenceOfTwoPrefixes) {
    const std::string text = "a" + cSmile + cA + "b";
    EXPECT_EQ(utf16Substring(text, 1, 2), cSmile);
    EXPECT_EQ(utf16Substring(text, 3, 1), cA);
    // A start inside the pair rounds down too.
    EXPECT_EQ(utf16Substring(text, 2, 1), cSmile);
    EXPECT_EQ(utf16Substring(text, 2, 2), cSmile + cA);
    EXPECT_EQ(utf16Substring(text, 1, 1), "");
    EXPECT_EQ(utf16Substring(text, 4, std::string::npos), "b");
    EXPECT_EQ(utf16Substring(text, 9, 3), "");
    for (std::size_t start = 0; start <= 6; ++start) {
        for (std::size_t count = 0; count <= 6; ++count) {
            const std::string head = utf16Prefix(text, start);
            EXPECT_EQ(head + utf16Substring(text, start, count), utf16Prefix(text, start + count))
                << start << "+" << count;
        }
    }
}

}  // namespace
}  // namespace engine
