/*
 * Feeds format strings and typed arguments to the formatter and compares the exact text that comes
 * back. The tables of good formats run through expectAll, which also demands that nothing was
 * logged, so a case passes just when the text is right and the formatter stayed quiet. The last
 * two tests check the other side of that contract: a format that can't be applied comes back
 * unchanged and leaves an error in the log.
 */
#include "engine/base/format.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Case {
    std::string fmt;
    std::vector<FormatArg> args;
    std::string expected;
};

// The capture is made inside the loop, so a stray log line is blamed on the case that caused it,
// and the streamed format string names that case.
void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(engine::format(c.fmt, c.args), c.expected) << c.fmt;
        EXPECT_TRUE(capture.entries().empty()) << c.fmt;
    }
}

// Arguments that no item refers to are allowed: the second column format {1:00} with 1 and 5 skips
// the 1 and logs nothing. Doubled braces stand for literal ones, so {{{0}}} with 8 is an open
// brace, the item and a closing brace.
TEST(Format, PatternsTheGameUses) {
    expectAll({
        {"{0}", {42}, "42"},
        {"{0:00}", {7}, "07"},
        {"{0:00}", {123}, "123"},
        {"{1:00}", {1, 5}, "05"},
        {"{0:0000}", {42}, "0042"},
        {"{0:D4}", {12}, "0012"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{1:#,0}", {0, 999}, "999"},
        {"x{0}", {3}, "x3"},
        {"[{0}] {1}: {2}", {"Shop", "buy", 3}, "[Shop] buy: 3"},
        {"BGM_{0}", {"Title"}, "BGM_Title"},
        {"Stage{0:D4}", {12}, "Stage0012"},
        {"Hint{0:00}", {3}, "Hint03"},
        {"END{0:0000}", {1}, "END0001"},
        {"- Lv {0:00} -", {9}, "- Lv 09 -"},
        {"{0} {1:00}", {55, 5501 % 100}, "55 01"},
        {"Your Score: {0}", {125000}, "Your Score: 125000"},
        {"{{0}}", {}, "{0}"},
        {"{{{0}}}", {8}, "{8}"},
        {"{0}{0}", {1}, "11"},
        {"", {}, ""},
    });
}

// The width counts digits, not the sign: -5 with 00 becomes -05, and a number that is already
// wider is never cut. The smallest int64 is here because its magnitude does not fit in an int64,
// so plain negation would overflow.
TEST(Format, IntegerPatternsPutTheSignBeforeThePadding) {
    expectAll({
        {"{0:00}", {-5}, "-05"},
        {"{0:D4}", {-12}, "-0012"},
        {"{0:D2}", {12345}, "12345"},
        {"{0:D}", {-3}, "-3"},
        {"{0:d3}", {4}, "004"},
        {"{0:#,0}", {-1234}, "-1,234"},
        {"{0:N0}", {1000}, "1,000"},
        {"{0:#,0}", {100}, "100"},
        {"{0:#,0}", {0}, "0"},
        {"{0}", {std::numeric_limits<std::int32_t>::min()}, "-2147483648"},
        {"{0:#,0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0}", {std::numeric_limits<std::uint32_t>::max()}, "4294967295"},
        {"{0:0}", {0}, "0"},
    });
}

// A rounded result of zero loses its sign, so -0.4 prints 00 and not -00. The largest float must
// print its exact integer value, not seven digits filled up with zeros.
TEST(Format, FloatPatternsRoundHalvesAwayFromZero) {
    expectAll({
        {"{0:#,0}", {2500.5f}, "2,501"},
        {"{0:#,0}", {-2500.5f}, "-2,501"},
        {"{0:#,0}", {2500.49f}, "2,500"},
        {"{0:#,0}", {1e10}, "10,000,000,000"},
        {"{0:00}", {2.5f}, "03"},
        {"{0:00}", {-4.5}, "-05"},
        {"{0:00}", {-0.4f}, "00"},
        {"{0:0000}", {12.5f}, "0013"},
        {"{0:#,0}", {std::numeric_limits<float>::max()}, "340,282,346,638,528,859,811,704,183,484,516,925,440"},
    });
}

// Rounding to seven digits happens first, then trailing zeros go: 26774.998 becomes 26775.00 and
// prints as 26775. Digits left of the point beyond the seventh turn to zero, as in 123456800.
TEST(Format, FloatWithoutPatternHasSevenSignificantDigitsAndNoExponent) {
    const float score = 1.0f + 0.01f * 32.0f;
    expectAll({
        {"{0}", {1.7f}, "1.7"},
        {"{0}", {1.05f}, "1.05"},
        {"{0}", {score}, "1.32"},
        {"{0}", {26774.998f}, "26775"},
        {"{0}", {1e-8f}, "0.00000001"},
        {"{0}", {0.5f}, "0.5"},
        {"{0}", {-0.25f}, "-0.25"},
        {"{0}", {100.0f}, "100"},
        {"{0}", {123456789.0f}, "123456800"},
        {"{0}", {1e20f}, "100000000000000000000"},
        {"{0}", {0.1f + 0.2f}, "0.3"},
        {"{0}", {9.9999999f}, "10"},
        // An exact tie at the eighth digit goes away from zero.
        {"{0}", {1234566.5f}, "1234567"},
        {"{0}", {-1234566.5f}, "-1234567"},
        {"{0}", {std::numeric_limits<float>::denorm_min()}, "0." + std::string(44, '0') + "1401298"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {std::numeric_limits<float>::quiet_NaN()}, "NaN"},
        {"{0}", {std::numeric_limits<float>::infinity()}, "Infinity"},
        {"{0:#,0}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
    });
}

// Fifteen digits hide the binary error of 0.1 + 0.2, which is 0.30000000000000004 as a double.
TEST(Format, DoubleWithoutPatternHasFifteenSignificantDigits) {
    expectAll({
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {2.0 / 3.0}, "0.666666666666667"},
        {"{0}", {123456789012.5}, "123456789012.5"},
        {"{0}", {1e300}, "1" + std::string(300, '0')},
        {"{0}", {-0.0}, "0"},
        {"{0}", {std::numeric_limits<double>::denorm_min()}, "0." + std::string(323, '0') + "494065645841247"},
    });
}

TEST(Format, OtherKindsIgnoreThePattern) {
    const std::string owned = "owned";
    // A typed null pointer takes a different route into FormatArg than the nullptr literal, and
    // both must print as empty text.
    const char* missing = nullptr;
    expectAll({
        {"{0}|{1}", {true, false}, "True|False"},
        {"{0}", {owned}, "owned"},
        {"{0}", {std::string_view("view")}, "view"},
        {"<{0}>", {FormatArg::null()}, "<>"},
        {"<{0:00}>", {nullptr}, "<>"},
        {"<{0}>", {missing}, "<>"},
        {"{0:#,0}", {"text"}, "text"},
        {"{0:00}", {true}, "True"},
    });
}

TEST(Format, VariadicFormMatchesTheSpanForm) {
    const std::string name = "Pip";
    EXPECT_EQ(engine::format("{0} {1} {2} {3} {4}", name, 2, 1.5f, std::int64_t{-7}, "end"), "Pip 2 1.5 -7 end");
    EXPECT_EQ(engine::format("no items"), "no items");
    EXPECT_EQ(engine::format("<{0}>", FormatArg::null()), "<>");
}

TEST(Format, BadFormatIsLoggedAndReturnedUnformatted) {
    const std::vector<std::string> bad = {
        "{1}",      // only one argument
        "{0",       // unclosed
        "a}b",      // stray closing brace
        "{}",       // no number
        "{x}",      // not a number
        "{-1}",     // not a number
        "{ 0}",     // white space is not allowed
        "{0:X4}",   // unknown pattern
        "{0:D100}", // wider than two digits
        "{0:D-1}",
        "{0:D+1}",
        "{0:0 }",
        "{0{1}}",   // brace inside an item
        "{99999999999999999999999}",
    };
    for (const std::string& fmt : bad) {
        LogCapture capture;
        // Argument 0 exists, so formats that name it fail on their syntax or pattern and not for
        // want of a value.
        EXPECT_EQ(engine::format(fmt, 5), fmt);
        // This must be an ASSERT, since the next line reads the first entry and would run past an
        // empty list.
        ASSERT_EQ(capture.entries().size(), 1u) << fmt;
        EXPECT_EQ(capture.entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(capture.contains("[Format]")) << fmt;
        EXPECT_TRUE(capture.contains(fmt)) << fmt;
    }
}

// The D pattern refuses a float even when its value is whole. The zero patterns accept floats and
// round them, so 12.5 with 0000 gives 0013.
TEST(Format, IntegerOnlyPatternOnAFloatIsAFormatError) {
    LogCapture capture;
    EXPECT_EQ(engine::format("Stage{0:D4}", 12.0f), "Stage{0:D4}");
    EXPECT_TRUE(capture.contains("[Format]"));
}

}  // namespace
}  // namespace engine
