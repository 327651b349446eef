/*
 * Compares formatted strings with literal results, covering padding, digit grouping, plain
 * numbers, escaped braces and several arguments, through FormatUtility and two other classes that
 * offer the same call. The second test feeds it formats it cannot apply and expects the format
 * text back with one logged error.
 */
#include "screens/format_utility.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

TEST(FormatUtility, FormatsTheScreensPatterns) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Grouped output rounds a half upwards here, so 2500.5 becomes 2,501. The float sum 1.2f +
    // 0.1f lands slightly above 1.3 yet prints as 1.3, and doubled braces come out as single ones.
    const Case cases[] = {
        {FormatUtility::format("Stage{0:D4}", 12), "Stage0012"},
        {FormatUtility::format("{0:#,0} m", 2500.5f), "2,501 m"},
        {FormatUtility::format("{0:#,0}", 1000000), "1,000,000"},
        {FormatUtility::format("x{0}", 1.5f), "x1.5"},
        {FormatUtility::format("{0}", 1.2f + 0.1f), "1.3"},
        {FormatUtility::format("{0}", 2.0f), "2"},
        {FormatUtility::format("{0}", -7), "-7"},
        {FormatUtility::format("Hint{0:00}", 3), "Hint03"},
        {FormatUtility::format("END{0:0000}", 5), "END0005"},
        {FormatUtility::format("{0} {1:00}", "Stage", 7), "Stage 07"},
        {FormatUtility::format("{0}KB/{1}KB", 120, 480), "120KB/480KB"},
        {FormatUtility::format("<color=#FFA7C6>{0:#,0} / {1:#,0}</color>", 1234, 56789),
         "<color=#FFA7C6>1,234 / 56,789</color>"},
        {FormatUtility::format("{{ {0} }}", 1), "{ 1 }"},
        {FormatUtility::format("{{}}"), "{}"},
        {StringUtility::format("Chara0{0}", 1), "Chara01"},
        {WaitUtility::format("{0:00}", 7), "07"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);

    const std::vector<engine::FormatArg> args{engine::FormatArg(4), engine::FormatArg("b")};
    EXPECT_EQ(FormatUtility::format("{1}{0}", args), "b4");
}

TEST(FormatUtility, BadFormatsLogAndGiveTheFormatBack) {
    // With the single argument 1.5f, {1} points past the last argument and D4 asks for integer
    // digits from a float; the other two have an unmatched brace.
    for (const char* fmt : {"{1}", "lone {", "lone }", "{0:D4}"}) {
        SCOPED_TRACE(fmt);
        engine::LogCapture log;
        EXPECT_EQ(FormatUtility::format(fmt, 1.5f), fmt);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("[Format]"));
    }
}

}  // namespace
}  // namespace tw
