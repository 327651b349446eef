/*
 * Checks line splitting and the removal of a trailing carriage return, which are separate steps:
 * splitLines leaves the CR of a CRLF text on each line.
 */
#include "engine/base/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TextLines, SplitsAtLineFeedOnly) {
    using Lines = std::vector<std::string>;
    // A line feed ends a line, so a lone one gives one empty line while an empty text gives none.
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},  // the final LF adds no empty line
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},
        {"a\rb", {"a\rb"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(splitLines(text), lines) << testing::PrintToString(text);
}

TEST(TextLines, TrimTrailingCRRemovesOneCarriageReturn) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\r", "a"}, {"a\r\r", "a\r"}, {"\r", ""}, {"", ""}, {"a\rb", "a\rb"}, {"a", "a"},
    };
    // Just the last character is looked at: a second CR before it stays, as does one inside the
    // line.
    for (auto [line, expected] : cases) EXPECT_EQ(trimTrailingCR(line), expected) << testing::PrintToString(line);
}

}  // namespace
}  // namespace engine
