/*
 * Checks how a text with tags is cut into reveal steps: which part shows, how long it waits and
 * where the next step starts. A helper walks a text by jumping to the index each step returns, and
 * the cases compare the passes it collects. Further tests call examine and shown directly, for
 * indexes counted in UTF-16 units and for tags without a closing partner.
 */
#include "ui/text_reveal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// What a released screen's passes show, step by step, with each step's wait,
// as the talk window and the typewriter take them from examine.
struct Pass {
    std::string shown;
    float wait;
};

std::vector<Pass> releasedPasses(const TextReveal& reveal) {
    std::vector<Pass> passes;
    for (std::size_t i = 0; i < reveal.length(); ++i) {
        const TextReveal::Step step = reveal.examine(i);
        // The step may have jumped over a tag pair, and the loop must go on after it. In
        // "a<c>b</c>c" examining 1 returns 9, so nine characters show and ++i ends the walk at
        // length 10.
        i = step.index;
        passes.push_back({reveal.shown(i), step.wait});
    }
    return passes;
}

TEST(TextRevealTest, EachStepShowsTheTextBeforeTheCharacterItExaminesAndSwallowsTagPairs) {
    constexpr float L = TextReveal::cLetterWait;
    constexpr float B = TextReveal::cLineBreakWait;
    struct Case {
        const char* name;
        std::string text;
        std::vector<Pass> passes;
    };
    const Case cases[] = {
        {"letters", "abc", {{"", L}, {"a", L}, {"ab", L}}},
        {"line break", "ab\ncd", {{"", L}, {"a", L}, {"ab", B}, {"ab\n", L}, {"ab\nc", L}}},
        {"tag pair in the middle", "a<c>b</c>c", {{"", L}, {"a<c>b</c>", L}}},
        {"tag pair at the start", "<b>x</b>y", {{"<b>x</b>", L}}},
        {"tag pair at the end", "xy<b>z</b>", {{"", L}, {"x", L}, {"xy<b>z</b>", L}}},
        {"a \"<\" inside a pair is not examined", "<a<b>c>d", {{"<a<b>c>", L}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextReveal reveal(c.text);
        const std::vector<Pass> passes = releasedPasses(reveal);
        ASSERT_EQ(passes.size(), c.passes.size());
        for (std::size_t k = 0; k < passes.size(); ++k) {
            EXPECT_EQ(passes[k].shown, c.passes[k].shown) << "pass " << k;
            EXPECT_FLOAT_EQ(passes[k].wait, c.passes[k].wait) << "pass " << k;
        }
    }
}

TEST(TextRevealTest, CountsUtf16UnitsAndNeverShowsHalfACharacter) {
    // U+1F31F takes two units; "é" one; each stray byte one.
    const TextReveal star("\xF0\x9F\x8C\x9F" "a\xC3\xA9<b>\xF0\x9F\x8C\x9F</b>");
    EXPECT_EQ(star.length(), 2u + 1u + 1u + 3u + 2u + 4u);
    // Index 1 falls between the star's two units, so the star is held back until 2.
    EXPECT_EQ(star.shown(1), "");
    EXPECT_EQ(star.shown(2), "\xF0\x9F\x8C\x9F");
    // The "<" past the pair and the é is still found by its unit index.
    const TextReveal::Step step = star.examine(4);
    EXPECT_EQ(step.index, star.length());
    EXPECT_FALSE(step.unclosedTag);
    EXPECT_EQ(star.shown(step.index), star.text());

    // The stray byte and "<a>" fill units 0 to 3, which puts the line break at 4.
    EXPECT_EQ(TextReveal("\x80<a>\n").examine(4).wait, TextReveal::cLineBreakWait);
}

TEST(TextRevealTest, AnUnclosedTagStopsAtTheEndAndShowsTheWholeText) {
    for (const std::string text : {"ab<c", "ab<c>d", "<"}) {
        SCOPED_TRACE(text);
        const TextReveal reveal(text);
        // These texts are ASCII, so the byte offset from find is also the unit index that examine
        // takes.
        const std::size_t at = text.find('<');
        const TextReveal::Step step = reveal.examine(at);
        EXPECT_TRUE(step.unclosedTag);
        EXPECT_EQ(step.index, reveal.length());
        EXPECT_EQ(reveal.shown(step.index), text);
    }
    EXPECT_FALSE(TextReveal("a").examine(0).unclosedTag);
}

}  // namespace
}  // namespace tw
