/*
 * Calls the stage map directly and reads back what it leaves behind: the route, the reached and
 * flagged stages, the bingo and achievement counters, and the saved copy on disk. Every test gets
 * its map from freshMap(), because the score record is static and would carry one test's or case's
 * entries into the next. The progress store isn't emptied, so counters are compared with values
 * read just before the call.
 */
#include "tests/integration/stage_map_fixture.h"

#include "home/home_stage.h"
#include "stage/bingo_type.h"

namespace tw {
namespace {

using testing::StageMapTest;

class StageMapRecordTest : public StageMapTest {
protected:
    // A map of its own over emptied tables, through its first frame; the
    // progress store stays, as it does between scenes.
    StageManager& freshMap() {
        ScoreData& record = SaveDataManager::mScoreData;
        (void)progress();
        // The tables are emptied in place and before the scene loads, so the map finds them empty
        // from its first frame and anything sharing them sees the same.
        record.mCurrentRoutes->clear();
        record.mClearedStages->fill(false);
        record.mFlaggedStages->fill(false);
        loadScene(StageManager::cSceneName);
        step();
        return *stages();
    }
    // Walks the table upwards, so the result is ascending whatever the order of travel. Going from
    // 9999 to 1 gives the route {9999, 1} but the marked stages {1, 9999}.
    static std::vector<int> marked(const ScoreData::StageFlags& flags) {
        std::vector<int> stages;
        for (int s = 0; s < ScoreData::cStageNum; ++s) {
            if (flags[std::size_t(s)]) stages.push_back(s);
        }
        return stages;
    }
};

TEST_F(StageMapRecordTest, LeavingAStageRecordsRouteReachedFlagCountersAndTheStartedBitThenSavesOnce) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> before;
        int next, last;
        bool gameOver, hungry;
        int stamina;
        std::vector<std::int32_t> route;
        std::vector<int> reached;
        std::vector<int> flagged;
    };
    // Stamina 5 plants a flag on stage 12 and 4 doesn't. Stage 13 gets its flag even at 4, but not
    // when left hungry. With {12} as the route before, stage 12 is neither appended nor marked
    // reached again, so only 13 is new in the reached table. Numbers outside the tables, 10000 and
    // -5, still enter the route.
    const Case cases[] = {
        {"a clear with stamina", {}, 13, 12, false, false, 5, {12, 13}, {12, 13}, {12}},
        {"the last entry is not repeated", {12}, 13, 12, false, false, 5, {12, 13}, {13}, {12}},
        {"little stamina", {}, 13, 12, false, false, 4, {12, 13}, {12, 13}, {}},
        {"an always-flag stage", {}, 14, 13, false, false, 4, {13, 14}, {13, 14}, {13}},
        {"an always-flag stage left hungry", {}, 9999, 13, true, true, 0, {13, 9999}, {13, 9999}, {}},
        {"a tutorial stage", {}, 9999, 1005, true, false, 5, {1005, 9999}, {1005, 9999}, {}},
        {"home left", {}, 1, 9999, false, false, 5, {9999, 1}, {1, 9999}, {}},
        {"a stage without an icon", {}, 40, 38, false, false, 5, {38, 40}, {38, 40}, {}},
        {"a next stage past 9999", {}, 10000, 12, false, false, 5, {12, 10000}, {12}, {12}},
        {"a last stage below 0", {}, 13, -5, false, false, 5, {-5, 13}, {13}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageManager& stages = freshMap();
        setRoute(c.before);
        SequenceData& seq = progress();
        seq.mStamina = c.stamina;
        seq.mBingoLevel = 1;  // its stage to clear is 13
        // Cleared so that the started bit expected below can only come from this call.
        seq.mProgress = 0;
        const int achieved = seq.getAchieveScore(1);
        const int cleared = seq.getBingoScore(BingoType::ClearedStage);
        const int inARow = seq.getBingoScore(BingoType::ClearedInaRow);
        const int byID = seq.getBingoScore(BingoType::ClearedStageID);
        const int savesBefore = saves();

        stages.enterNextStage(c.next, c.last, c.gameOver, c.hungry);

        EXPECT_EQ(route(), c.route);
        EXPECT_EQ(marked(*SaveDataManager::mScoreData.mClearedStages), c.reached);
        EXPECT_EQ(marked(*SaveDataManager::mScoreData.mFlaggedStages), c.flagged);
        EXPECT_EQ(seq.getAchieveScore(1), achieved + 1);
        EXPECT_EQ(seq.getBingoScore(BingoType::ClearedStage), cleared + 1);
        EXPECT_EQ(seq.getBingoScore(BingoType::ClearedInaRow), inARow + 1) << "every route here has two entries";
        // The comparison adds 1 or 0: the two cases that leave 13 raise this counter, gameOver or
        // not, and the others leave it as it was.
        EXPECT_EQ(seq.getBingoScore(BingoType::ClearedStageID), byID + (c.last == 13));
        EXPECT_TRUE(seq.isProgress(1));
        EXPECT_EQ(saves(), savesBefore + 1);
        EXPECT_EQ(stages.isLoading(), true) << "the change of scene begins";

        // Reading the file back shows that the save was written after the tables were updated; the
        // checks above only see memory.
        ASSERT_TRUE(SaveDataManager::Load(false));
        EXPECT_EQ(*SaveDataManager::mScoreData.mCurrentRoutes, c.route) << "as saved in score.dat";
        EXPECT_EQ(marked(*SaveDataManager::mScoreData.mClearedStages), c.reached);
        EXPECT_EQ(marked(*SaveDataManager::mScoreData.mFlaggedStages), c.flagged);
        // 9999 itself is inside the range, so only the cases with 10000 and -5 expect the warning.
        const bool outside = c.next > 9999 || c.last < 0;
        EXPECT_EQ(log.contains("is outside 0..9999"), outside);
        // Without this, a warning from one case would still be found in the next, which expects
        // none.
        log.clear();
    }
}

TEST_F(StageMapRecordTest, AFlagIsPlantedWithItsAnimationAndShowsOnTheIcon) {
    StageManager& stages = freshMap();
    progress().mStamina = 5;
    EXPECT_FALSE(shown("Stage0012/Flag"));
    stages.enterNextStage(13, 12, false, false);
    EXPECT_TRUE(shown("FlagAnimation"));
    EXPECT_EQ(UIElement(part("FlagAnimation")->transform()).getAnchoredPos(),
              UIElement(part("Stage0012")->transform()).getAnchoredPos());
    // The icon keeps its own flag hidden while the animation runs; the two change places between
    // 1.0 and 1.2 seconds after the call.
    stepSeconds(1.0f);
    EXPECT_FALSE(shown("Stage0012/Flag"));
    stepSeconds(0.2f);
    EXPECT_FALSE(shown("FlagAnimation"));
    EXPECT_TRUE(shown("Stage0012/Flag"));
    EXPECT_TRUE(log.contains("[StageManager] flag planted on stage 12"));
}

TEST_F(StageMapRecordTest, RouteQueriesAndTheEndRewardBits) {
    StageManager& stages = freshMap();
    // On an empty route the call without an index answers home, 9999, while the indexed call and
    // getLastStage() answer -1.
    EXPECT_EQ(stages.getLastRoute(), 9999);
    EXPECT_EQ(stages.getLastStage(), -1);
    EXPECT_EQ(stages.getLastRoute(0), -1);
    setRoute({9999, 1, 2});
    EXPECT_EQ(stages.getRouteLength(), 3);
    EXPECT_EQ(stages.getLastRoute(), 2);
    // The index counts back from the end. In {9999, 1, 2}, index 0 is 2 and index 2 is 9999; 3 and
    // -1 fall outside and give -1.
    EXPECT_EQ(stages.getLastRoute(0), 2);
    EXPECT_EQ(stages.getLastRoute(2), 9999);
    EXPECT_EQ(stages.getLastRoute(3), -1);
    EXPECT_EQ(stages.getLastRoute(-1), -1);
    stages.resetCurrentRoute();
    EXPECT_TRUE(route().empty());

    reach({12});
    flag({12});
    EXPECT_TRUE(stages.isClearedStage(12));
    EXPECT_TRUE(stages.isFlaggedStage(12));
    EXPECT_FALSE(stages.isClearedStage(13));
    for (const int outside : {-1, 10000}) {
        EXPECT_FALSE(stages.isClearedStage(outside));
        EXPECT_FALSE(stages.isFlaggedStage(outside));
    }
    EXPECT_TRUE(log.contains("[StageManager] isClearedStage: stage 10000 is outside 0..9999"));

    // The argument is a mask, and one shared bit is enough. Once 4 is open, 4 | 8 matches and 8
    // alone doesn't; 0 has no bit to match.
    EXPECT_FALSE(stages.isFlaggedEnd(0));
    EXPECT_FALSE(stages.isFlaggedEnd(4));
    stages.openFlaggedEnd(4);
    EXPECT_TRUE(stages.isFlaggedEnd(4));
    EXPECT_TRUE(stages.isFlaggedEnd(4 | 8));
    EXPECT_FALSE(stages.isFlaggedEnd(8));
    EXPECT_EQ(SaveDataManager::mScoreData.mFlaggedEnds, 4);
}

TEST_F(StageMapRecordTest, TheScoreGoalsStayOpenUntilTheBackKeyAndCloseAfterTheirAnimation) {
    StageManager& stages = freshMap();
    stages.showScoreGoal();
    EXPECT_TRUE(log.contains("[UIScoreBoard] goals"));
    step(15);  // past the opening animation
    EXPECT_TRUE(stages.isScoreGoalOpened());
    back();
    EXPECT_TRUE(stages.isScoreGoalOpened()) << "its closing animation runs first";
    step(13);
    EXPECT_FALSE(stages.isScoreGoalOpened());
}

TEST_F(StageMapRecordTest, ARecordTheSaveDataManagerReplacedTakesTheMapsTablesAtTheNextSave) {
    StageManager& stages = freshMap();
    setRoute({12});
    // Swaps the pointer instead of emptying the vector as freshMap() does, so a holder of the
    // former table doesn't see the change.
    SaveDataManager::mScoreData.mCurrentRoutes = std::make_shared<std::vector<std::int32_t>>();
    stages.enterNextStage(13, 12, false, false);
    EXPECT_EQ(route(), (std::vector<std::int32_t>{12, 13}));
}

}  // namespace
}  // namespace tw
