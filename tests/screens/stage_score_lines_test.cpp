/*
 * Compares the lines StageScoreLines builds for a cleared stage with written-out label ids and
 * coloured texts, and their final score with StageScoring. Each line carries the score reached so
 * far, so the last one holds the total. The first test pins order and wording case by case; the
 * second only asks, over a grid of tallies, that both calculations agree.
 */
#include "screens/stage_score_lines.h"

#include "stage/stage_scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

struct Shown {
    std::int32_t label;
    std::string value;
};

// The lines are listed in the order they must come. The total is a worked number in some cases and
// a StageScoring call in the others.
struct Case {
    const char* name;
    StageTally tally;
    std::vector<Shown> lines;
    std::int32_t total;
};

TEST(StageScoreLines, WriteTheLinesInOrderAndEndOnTheSettledScore) {
    // Takes the tally by value and returns it with one star, so each case names just the fields it
    // is about.
    const auto clear = [](StageTally t) {
        t.stars = 1;
        return t;
    };
    // The fruit line counts one less than the tally: 4 fruits show x3, 1 shows x0. One shot gives
    // x1.7, two x1.3, three x1.2, four no line. The x1.05 line comes with no misses (label 15) and
    // with five (label 16), but not with 1, 2 or 4. First case: 15000 x 1.7 x 1.05 = 26775.
    // Fourth: 200 x 10 + 15000 = 17000.
    const Case cases[] = {
        {"star only, one shot, no miss",
         clear({.fruits = 1, .shots = 1}),
         {{3, "<color=#FF9AF0>200x0</color>"},
          {2, "<color=#FF6565>3000x0</color>"},
          {4, "<color=#FFC838>15000x1</color>"},
          {12, "<color=#279DFF>x1.7</color>"},
          {15, "<color=#E778FF>x1.05</color>"}},
         26775},
        {"favourite fruit, stuffed low, two shots, five misses",
         clear({.candies = 3, .fruits = 4, .likeBonus = 750, .shots = 2, .misses = 5, .stuffed = true,
                .stuffedBonus = 1.2f}),
         {{3, "<color=#FF9AF0>200x3</color>"},
          {2, "<color=#FF6565>3000x3</color>"},
          {4, "<color=#FFC838>15000x1</color>"},
          {10, "<color=#FF9B31>750</color>"},
          {11, "<color=#3BE775>x1.2</color>"},
          {13, "<color=#279DFF>x1.3</color>"},
          {16, "<color=#E778FF>x1.05</color>"}},
         StageScoring::stageScore(clear({.candies = 3, .fruits = 4, .likeBonus = 750, .shots = 2, .misses = 5,
                                         .stuffed = true, .stuffedBonus = 1.2f}))},
        {"stuffed at 1.25 takes the big label; three shots",
         clear({.fruits = 2, .shots = 3, .misses = 2, .stuffed = true, .stuffedBonus = 1.25f}),
         {{3, "<color=#FF9AF0>200x0</color>"},
          {2, "<color=#FF6565>3000x1</color>"},
          {4, "<color=#FFC838>15000x1</color>"},
          {17, "<color=#3BE775>x1.25</color>"},
          {14, "<color=#279DFF>x1.2</color>"}},
         StageScoring::stageScore(clear({.fruits = 2, .shots = 3, .misses = 2, .stuffed = true, .stuffedBonus = 1.25f}))},
        {"no shot counts as one; four shots and a miss add no line",
         clear({.candies = 10, .fruits = 1, .shots = 4, .misses = 4}),
         {{3, "<color=#FF9AF0>200x10</color>"},
          {2, "<color=#FF6565>3000x0</color>"},
          {4, "<color=#FFC838>15000x1</color>"}},
         17000},
        {"zero shots",
         clear({.fruits = 1, .shots = 0, .misses = 1}),
         {{3, "<color=#FF9AF0>200x0</color>"},
          {2, "<color=#FF6565>3000x0</color>"},
          {4, "<color=#FFC838>15000x1</color>"},
          {12, "<color=#279DFF>x1.7</color>"}},
         25500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<StageScoreLine> lines = StageScoreLines::build(c.tally);
        // Fatal, because the loop below indexes both lists with one counter.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].labelId, c.lines[i].label) << i;
            EXPECT_EQ(lines[i].value, c.lines[i].value) << i;
        }
        EXPECT_EQ(StageScoreLines::shown(lines.back().scoreAfter), c.total);
        // Ties the written totals to the settled score as well, so a changed scoring rule shows up
        // here even if the panel still gives the old number.
        EXPECT_EQ(StageScoreLines::shown(lines.back().scoreAfter), StageScoring::stageScore(c.tally));
    }
}

// The panel multiplies in its own order; over a spread of real clears its
// total must still be what the stage settled.
TEST(StageScoreLines, AgreeWithTheSettledScoreOverManyClears) {
    for (int candies : {0, 1, 7, 33}) {
        for (int fruits : {1, 2, 5, 12}) {
            for (int shots : {0, 1, 2, 3, 4}) {
                for (int misses : {0, 1, 5}) {
                    // 0 stands for a stage that was not stuffed; the tally then gets a neutral
                    // bonus of 1.
                    for (float stuffed : {0.0f, 1.2f, 1.3f, 1.32f, 1.35f}) {
                        const StageTally t{.candies = candies, .fruits = fruits, .stars = 1, .likeBonus = candies * 7,
                                           .shots = shots, .misses = misses, .stuffed = stuffed > 0.0f,
                                           .stuffedBonus = stuffed > 0.0f ? stuffed : 1.0f};
                        const std::vector<StageScoreLine> lines = StageScoreLines::build(t);
                        // Fatal, so the first disagreement ends the run with its inputs printed,
                        // instead of up to 1200 failures from one cause.
                        ASSERT_EQ(StageScoreLines::shown(lines.back().scoreAfter), StageScoring::stageScore(t))
                            << candies << " " << fruits << " " << shots << " " << misses << " " << stuffed;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tw
