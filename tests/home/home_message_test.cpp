#include "engine/base/utf16.h"
#include "tests/home/home_hub_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using HomeMessageTest = testing::HomeHubTest;

// Labels a frame at a time from the start until the reveal ends.
struct Reveal {
    std::vector<std::string> labels;  // the first on the starting frame
    int talks = 0;
};

// Raw prefixes one 0.03 s step apart (two frames at 60 per second), the
// markup typed out like any other text; one Talk a step but the last.
TEST_F(HomeMessageTest, TheLabelGrowsAUnitAStepWithATalkEach) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> steps;
    };
    const std::string star = "\xF0\x9F\x8C\x9F";  // two UTF-16 units
    const Case cases[] = {
        {"empty", "", {""}},
        {"one character", "a", {"a"}},
        {"two characters", "ab", {"a", "ab"}},
        {"a surrogate pair is not split", star + "b", {"", star, star + "b"}},
        {"colour tags", "<c>x</c>", {"<", "<c", "<c>", "<c>x", "<c>x<", "<c>x</", "<c>x</c", "<c>x</c>"}},
    };
    bootHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SequenceHandle reveal = home->startSequence(home->seq_ShowHomeMessage(c.text, 2), "reveal");
        std::vector<std::string> seen{messageText()};
        int frames = 0;
        while (!reveal.isDone() && frames < 100) {
            step();
            ++frames;
            if (frames % 2 == 0) seen.push_back(messageText());
            if (frames % 2 == 1) {
                EXPECT_EQ(messageText(), seen.back()) << "between steps at frame " << frames;
            }
        }
        EXPECT_EQ(seen, c.steps);
        EXPECT_EQ(frames, 2 * (int(c.steps.size()) - 1));
        EXPECT_EQ(sounds("Talk"), int(c.steps.size()) - 1);
        EXPECT_TRUE(home->mHomeMessage->isVisible());
    }
}

TEST_F(HomeMessageTest, ATouchBegunMidRevealShowsAllAndOneHeldFromBeforeDoesNot) {
    bootHub();
    const std::string text = "abcdef";
    engine::SequenceHandle reveal = home->startSequence(home->seq_ShowHomeMessage(text, 2), "reveal");
    step(3);
    finger.down();
    step();  // the step's Talk still sounds, then the whole text at once
    EXPECT_TRUE(reveal.isDone());
    EXPECT_EQ(messageText(), text);
    EXPECT_EQ(sounds("Talk"), 3);

    // Still held from before: no skip.
    step();
    reveal = home->startSequence(home->seq_ShowHomeMessage(text, 2), "reveal");
    step(4);
    EXPECT_FALSE(reveal.isDone());
    EXPECT_EQ(messageText(), "abc");
    finger.up();
    step(20);
    EXPECT_TRUE(reveal.isDone());
    EXPECT_EQ(messageText(), text);
}

TEST_F(HomeMessageTest, TheLayoutSetsTheHeightAndShowReturnsAtOnce) {
    bootHub();
    for (const auto& [layout, height] : {std::pair{2, 130.0f}, std::pair{3, 200.0f}, std::pair{0, 200.0f}}) {
        home->hideHomeMessage();
        home->showHomeMessage("xyz", layout);
        // The caller goes on at once while the reveal carries on by itself.
        EXPECT_EQ(messageText(), "x");
        EXPECT_EQ(messageHeight(), height) << layout;
        EXPECT_TRUE(home->mHomeMessage->isVisible());
        step(10);
        EXPECT_EQ(messageText(), "xyz");
    }
    home->hideHomeMessage();
    EXPECT_FALSE(home->mHomeMessage->isVisible());
    EXPECT_EQ(messageText(), "xyz") << "hiding keeps the text";
}

}  // namespace
}  // namespace tw
