/*
 * Checks the hub's bingo board. A refresh settles at once which goals are met and returns the
 * lines newly made, while the marks follow later as frames pass. The tests write goals and scores
 * straight into the shared SequenceData, call refreshBingoBoard, then step frames through marks()
 * and read from the log when a panel was marked. The data has to be set before the refresh that is
 * meant to see it.
 */
#include "engine/base/quaternion_math.h"
#include "engine/ui/text_label.h"
#include "home/bingo_rules.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "tests/integration/members_hub_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

// A board of known goals at level 0, nothing achieved, no counter yet.
class BingoBoardTest : public testing::MembersHubTest {
protected:
    BingoBoardTest() {
        ready("HomeStage");
        SequenceData& data = progress();
        data.mBingoLevel = 0;
        *data.mBingoType = {0, 4, 9, 5, -1, 6, 7, 8, 10};
        data.mBingoList->fill(false);
        data.mBingoScore->fill(0);
        // Cleared last, so that lines logged while the stage came up cannot be counted as marks or
        // faults by a test.
        log.clear();
    }
    std::string panelText(int p) {
        return homePart("BingoBoard/Panel0" + std::to_string(p) + "/SubText").getComponent<engine::TextLabel>()->text();
    }
    // The z angle in degrees of the tile on the shop table; a marked tile has turned to about 180.
    float tileAngle(int p) {
        engine::SceneObject* tile = engine.scenes().findObject("FruitsShop/HomeTable/BingoBoard/Panel0" + std::to_string(p));
        return engine::eulerAngles(tile->transform().localRotation()).z;
    }
    // Seconds from now until each panel's mark, in the order they came.
    std::vector<std::pair<int, float>> marks(int frames) {
        std::vector<std::pair<int, float>> seen;
        for (int f = 1; f <= frames; ++f) {
            // Only entries added by this step are read, so a mark is dated to the frame that
            // logged it: frame 60 gives 1.0 s.
            const std::size_t before = log.entries().size();
            step();
            for (std::size_t i = before; i < log.entries().size(); ++i) {
                const std::string& m = log.entries()[i].message;
                if (m.starts_with("[HomeStage] bingo panel ") && m.ends_with(" marked")) {
                    // The prefix is 24 characters long, so the panel digit stands at index 24. One
                    // digit is enough for panels 0 to 8.
                    seen.emplace_back(m[24] - '0', float(f) / 60.0f);
                }
            }
        }
        return seen;
    }
};

TEST_F(BingoBoardTest, ANewBoardMarksTheCentreOnlyAfterASecond) {
    EXPECT_EQ(home().refreshBingoBoard(), 0);
    EXPECT_FALSE(progress().isBingoAchived(0));
    EXPECT_TRUE(progress().isBingoAchived(4));
    sounds();
    const auto seen = marks(90);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 4);
    EXPECT_NEAR(seen[0].second, 1.0f, 0.02f);
    EXPECT_EQ(played(sounds(), "Pick"), 1);
    EXPECT_NEAR(tileAngle(4), 180.0f, 1.0f);
    EXPECT_EQ(home().refreshBingoBoard(), 0) << "a second refresh adds none";
    // An achieved panel is not marked again, even though the board was refreshed once more.
    EXPECT_TRUE(marks(90).empty());
}

TEST_F(BingoBoardTest, GoalsMetSinceTheLastRefreshMarkInPanelOrder) {
    (void)home().refreshBingoBoard();
    // Lets the centre's mark pass first, so that the next list holds just the panels met by the
    // new scores.
    marks(90);
    SequenceData& data = progress();
    data.addBingoScore(BingoType::ClearedStage, 10);
    data.addBingoScore(BingoType::HIO, 1);
    data.addBingoScore(BingoType::HarvestFruits, 1);
    data.addBingoScore(BingoType::ClearedStageID, 1);  // one clear of the asked stage, not 40
    // Panels 0 to 3 are now met along with the centre. Row 0, 1, 2 is full, but row 3, 4, 5 lacks
    // 5 and the diagonal 0, 4, 8 lacks 8, so one line results.
    EXPECT_EQ(home().refreshBingoBoard(), 1) << "the top row";
    const auto seen = marks(200);
    ASSERT_EQ(seen.size(), 4u);
    // The first mark comes one second after the refresh and the others follow 0.4 s apart.
    const float expected[] = {1.0f, 1.4f, 1.8f, 2.2f};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, std::vector<int>({0, 1, 2, 3})[i]);
        EXPECT_NEAR(seen[i].second, expected[i], 0.02f) << i;
    }
    EXPECT_EQ(home().countBingoLines(), 1);
}

TEST_F(BingoBoardTest, EachPanelShowsItsGoalAtTheTier) {
    // Set after the fixture's level 0, so the refresh below must rewrite the texts with the
    // amounts of the higher level.
    progress().mBingoLevel = 11;
    (void)home().refreshBingoBoard();
    EXPECT_EQ(panelText(4), UIMessages::getText(29999));
    EXPECT_EQ(panelText(1), UIMessages::getTextWith(21004, "3"));
    EXPECT_EQ(panelText(2), UIMessages::getTextWith(21009, "2"));
    EXPECT_EQ(panelText(0), "Clear 20 stages");
    EXPECT_EQ(panelText(3), "Clear stage 34");
    EXPECT_EQ(panelText(5), UIMessages::getTextWith(20006, "400000"));
    EXPECT_EQ(panelText(6), "Scout 2 buddies");
}

TEST_F(BingoBoardTest, APanelWithoutAGoalIsNeverMetAndLoggedOnce) {
    (*progress().mBingoType)[8] = 30;
    progress().addBingoScore(BingoType::GotFruits, 99);
    for (int i = 0; i < 2; ++i) (void)home().refreshBingoBoard();
    EXPECT_FALSE(progress().isBingoAchived(8));
    EXPECT_EQ(panelText(8), "");
    EXPECT_EQ(countLogged("bingo panel 8 holds no goal"), 1);
}

}  // namespace
}  // namespace tw
