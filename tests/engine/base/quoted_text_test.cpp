#include "engine/base/quoted_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace engine {
namespace {

TEST(QuotedText, KeepsATextOnOneLineAndReadableBack) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", R"("")"},
        {"Enter\nstage 01?", R"("Enter\nstage 01?")"},
        {"a\n\nb\n", R"("a\n\nb\n")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\games\\n", R"("C:\\games\\n")"},  // a backslash and an n, not a line break
        {"a\rb\tc", R"("a\u000db\u0009c")"},
        {"星 *@#", "\"星 *@#\""},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(quoted(text), line) << testing::PrintToString(text);
}

}  // namespace
}  // namespace engine
