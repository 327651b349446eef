// The game played from its title by the authored scripts, as `make run`
// plays it, each run as in a process of its own.
#include "app/runner.h"

#include "ball/decor_id.h"
#include "engine/storage/data_folder.h"
#include "stage/save_data_manager.h"
#include "stage/score_data.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tests/support/trace_faults.h"
#include "tests/support/trace_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

using tw::testing::expectInOrder;

// The path is built on the TW_SOURCE_DIR macro set by the build, so it does not lean on the
// working directory of the test process.
std::string script(const char* name) { return std::string(TW_SOURCE_DIR) + "/assets/scripts/" + name; }

// Runs the whole program inside the test process and returns what it wrote to its output; the
// error stream appears only in the failure message. The exit code is checked with EXPECT because
// gtest's ASSERT macros need a void function, so a failed run still hands its trace to the
// caller's checks.
std::string play(const std::string& dir, const std::string& input, const char* frames,
                 std::vector<std::string_view> extra = {}) {
    // The game keeps its save record and other state in class-wide members, which outlive one
    // call. Resetting before the run makes it start like a fresh process; the reset after it keeps
    // the run's leftovers from the next test.
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    // The views borrow from dir and input, which the caller keeps alive until play returns, so
    // nothing here needs a copy.
    std::vector<std::string_view> args = {"--scene", "Title", "--frames", frames, "--input", input, "--data", dir};
    // Extra options go last, after the seven fixed options and values, so a pair such as
    // --content-server error must arrive complete and in order.
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

// The spaces around the level word are part of the match, so a word like "warning" inside some
// other text does not count unless it is written as a level.
bool hasProblem(const std::string& trace) {
    return trace.find(" warning: ") != std::string::npos || trace.find(" error: ") != std::string::npos;
}

// The save file of a data folder, read back as the game reads it.
struct SavedGame {
    // Loading puts the record into SaveDataManager's class-wide members, not into this object, so
    // one SavedGame at a time can be looked at: a second would replace what the first one shows.
    explicit SavedGame(const std::filesystem::path& dir) {
        std::ifstream file(dir / tw::SaveDataManager::cFileName, std::ios::binary);
        // The empty braces are the end iterator. A file that cannot be opened yields no bytes here
        // instead of an error, which is why tests assert verifies before they read the record.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        // Clears what the game run left in memory, so that the values checked later can come only
        // from the file's bytes.
        tw::testing::resetClassWideState();
        verifies = tw::SaveDataManager::Load(true, bytes);
    }
    ~SavedGame() { tw::testing::resetClassWideState(); }
    // A reference to the shared record, not a copy; the destructor resets that state, so read it
    // while the SavedGame is in scope.
    const tw::ScoreData& record() const { return tw::SaveDataManager::mScoreData; }
    bool verifies = false;
};

// Puts a decoration on the saved first member, as the dressing room would.
void dressFirstMember(const std::filesystem::path& dir, tw::DecorID decor) {
    tw::testing::resetClassWideState();
    // Load and Save below take no path, so the folder is made current first and given back once
    // the change is written.
    engine::DataFolder::setCurrent(dir);
    ASSERT_TRUE(tw::SaveDataManager::Load(false));
    (*tw::SaveDataManager::mScoreData.mDecorations)[0] = decor;
    // The bit is the decoration's own number: for Hat_Straw, 11 in the trace, the mask is 1 << 11,
    // or 0x800. The one is 64 bits wide because shifting a plain int by 32 or more would be
    // undefined.
    tw::SaveDataManager::mScoreData.mDecorFlags |= std::uint64_t{1} << static_cast<std::uint32_t>(decor);
    ASSERT_TRUE(tw::SaveDataManager::Save(false));
    engine::DataFolder::resetCurrent();
    tw::testing::resetClassWideState();
}

// gtest builds a new fixture for each test, so every test gets its own temporary folder and names
// a subfolder per player inside it. Most tests first play newGame into that subfolder and then
// start a second run on the save it leaves.
class GameLoopRun : public ::testing::Test {
protected:
    // A new game from the title, through the tutorial and stage 1, into stage 2.
    std::string newGame(const std::filesystem::path& dir) {
        // The frame count is tied to the script: the run has to last until stage 2 is at rest and
        // its progress saved, since the continuing tests begin from there.
        return play(dir.string(), script("game_new.txt"), "4200");
    }
    engine::testing::TempFolder data;
};

TEST_F(GameLoopRun, ANewGamePlaysThroughTheTutorialAndStageOneIntoStageTwo) {
    const std::string trace = newGame(data.path() / "new");
    // The list follows one pass through the game: prologue, tutorial stage 1001, its score and
    // route, then the same again for stage 1. The score 38985 turns up three times, as cleared, as
    // opened and as the grouped total 38,985, which ties the world's number to the one on screen.
    expectInOrder(trace, {"[UIManagerTitle] start: prologue", "[Prologue] page 7 of 7", "scene: loaded Stage1001",
                          "banner \"- City of Beginning -\" \"Tutorial 01\"", "hint Tutorial_Shot shown",
                          "ball: shot: charge 0.17, yaw 315", "ball: fruit Apple into slot 4", "ball: candy",
                          "ball: goal, next stage 1", "[World] stage 1001 cleared, score 38985",
                          "hint Tutorial_Clear shown", "hint Tutorial_Clear closed: bit 3 saved",
                          "stage score 38985 opened", "stage total 38,985", "[StageManager] route 1001 1",
                          "[StageManager] route drawn, marker 1001 -> 1", "scene: loaded Stage0001",
                          "[StageManager] tap to start", "[World] stage 1 starts",
                          "banner \"- Blue Sky Town -\" \"Stage 01\"", "ball: fruit Apple into slot 4",
                          "toy: RailIn takes the ball", "ball: bound to Body (Rail)", "toy: RailIn launches the ball",
                          "ball: candy", "ball: goal, next stage 2", "[World] stage 1 cleared, score 24843",
                          "stage score 24843 opened", "[UIMemberLevel] opened with 3 members",
                          "[UIMemberLevel] closed", "[StageManager] route 1001 1 2", "[SequenceData] progress saved",
                          "[StageManager] route drawn, marker 1 -> 2", "scene: loaded Stage0002",
                          "[World] stage 2 starts: theme BlueSkyTown, ball Pip, stamina 5", "ball: state Idle"});
    // The first load of Stage0002 is also the last load of any scene, so stage 2 was loaded once
    // and the run went nowhere after it.
    EXPECT_EQ(trace.find("scene: loaded Stage0002"), trace.rfind("scene: loaded"));
    EXPECT_FALSE(hasProblem(trace)) << trace;

    const SavedGame saved(data.path() / "new");
    ASSERT_TRUE(saved.verifies);
    const tw::ScoreData& record = saved.record();
    EXPECT_NE(record.mProgress & 0x2, 0u);  // the shot hint seen
    EXPECT_EQ(*record.mCurrentRoutes, (std::vector<std::int32_t>{1001, 1, 2}));
    EXPECT_TRUE((*record.mClearedStages)[1]);
    // Stage 2's flag is already set although the trace ends with that stage just started; stage 3,
    // not yet reached, is still clear.
    EXPECT_TRUE((*record.mClearedStages)[2]);
    EXPECT_FALSE((*record.mClearedStages)[3]);
    EXPECT_EQ(record.mTotalScore, 38985 + 24843);  // the two stage totals shown
    // Two stages count, the tutorial 1001 and stage 1, matching the two scores added above.
    EXPECT_EQ(record.mTotalStage, 2);
    EXPECT_EQ(record.mTotalFruits, 4);
    // The same five the trace gives as stamina when stage 2 starts.
    EXPECT_EQ(record.mSavedStamina, 5);
    EXPECT_EQ((*record.mSavedStaminaFruits)[4], tw::FruitKind::Star);
}

TEST_F(GameLoopRun, TwoNewGamesWithOneSeedReadTheSame) {
    // The two runs use different folders and their whole output is compared, so a folder path, a
    // wall-clock time or an address in the trace would break this.
    EXPECT_EQ(newGame(data.path() / "first"), newGame(data.path() / "second"));
}

TEST_F(GameLoopRun, TheSavedGameContinuesWithoutThePrologueIntoStageTwo) {
    const std::filesystem::path dir = data.path() / "saved";
    (void)newGame(dir);
    // Same folder as the new game, so the save written there is the only thing carried over; play
    // has reset everything in memory.
    const std::string trace = play(dir.string(), script("game_continue.txt"), "520");
    // The search is case-sensitive and catches the [Prologue] lines; a title that started the
    // prologue would instead miss the "start: route 2" expected below.
    EXPECT_EQ(trace.find("Prologue"), std::string::npos);
    expectInOrder(trace, {"[SequenceData] continued:", "[UIManagerTitle] start: route 2",
                          "[StageManager] route drawn, marker 1 -> 2", "scene: loaded Stage0002",
                          "[StageManager] tap to start", "[World] stage 2 starts", "ball: state Idle"});
    EXPECT_FALSE(hasProblem(trace)) << trace;
}

// A bundle that cannot be had holds up no stage start: the member goes in
// without it.
TEST_F(GameLoopRun, AMemberWhoseDecorationCannotBeDownloadedStillContinuesIntoStageTwo) {
    const std::filesystem::path dir = data.path() / "dressed";
    (void)newGame(dir);
    dressFirstMember(dir, tw::DecorID::Hat_Straw);
    // The error mode makes the download fail. The warning that follows is wanted, so this test
    // does not call hasProblem as its neighbours do.
    const std::string trace = play(dir.string(), script("game_continue.txt"), "520", {"--content-server", "error"});
    expectInOrder(trace, {"scene: loaded Stage0002",
                          "warning: [RumbletManager] decoration 11: its bundle did not load; slot left empty",
                          "[World] stage 2 starts", "ball: state Idle"});
}

// The route's end and a run out of stamina both go home through the game
// score and the score board, and leave the route empty in the save.
TEST_F(GameLoopRun, TheClearOfStageThreeGoesHomeWhoseAdventureButtonLeadsThroughThePickToStageOne) {
    const std::filesystem::path dir = data.path() / "clear";
    (void)newGame(dir);
    const std::string trace = play(dir.string(), script("game_home_clear.txt"), "4820");
    // The route line ends in 9999 once the run is over, while the score board lists the stages
    // newest first without it: route 1001 1 2 3 9999 becomes results 3 2 1 1001.
    expectInOrder(trace, {"scene: loaded Stage0002", "toy: Cannon takes the ball", "toy: Cannon launches the ball",
                          "toy: Rail takes the ball", "[World] stage 2 cleared", "[UIMemberLevel] closed",
                          "[StageManager] route 1001 1 2 3", "[StarDrop] A star drop stands in for the star",
                          "scene: loaded Stage0003", "toy: Boat takes the ball", "toy: Switch takes the ball",
                          "toy: Candle lets the ball fly on", "ball: goal, next stage 9999", "[World] game over on stage 3",
                          "game score 121597 opened", "[StageManager] route 1001 1 2 3 9999",
                          "[UIScoreBoard] results: 3 2 1 1001", "[UIScoreBoard] closed and saved",
                          "scene: loaded HomeStage", "[World] home hub entered: ball Pip",
                          "ball: rest at (-6.3, 0.54, 35)", "[HomeStage] area button 3 pressed",
                          "[HomeStage] next adventure 1 asked",
                          "mini choice 40: 42 41 opened", "[HomeStage] off to stage 1",
                          "[StageManager] pick a start stage", "[StageManager] stage 1 picked",
                          "[StageManager] answer: yes", "scene: loaded Stage0001", "[World] stage 1 starts",
                          "ball: state Idle"});
    EXPECT_FALSE(hasProblem(trace)) << trace;
    const SavedGame saved(dir);
    ASSERT_TRUE(saved.verifies);
    // The finished route is gone, and the stage picked at home has already begun a new one, so the
    // save holds just stage 1.
    EXPECT_EQ(*saved.record().mCurrentRoutes, (std::vector<std::int32_t>{1}));
    // The high score is the game score opened at the end of the run, not a single stage's score.
    EXPECT_EQ(saved.record().mHighScore, 121597);
}

TEST_F(GameLoopRun, ARunOutOfStaminaWithTheRescueDeclinedGoesHome) {
    const std::filesystem::path dir = data.path() / "hungry";
    (void)newGame(dir);
    const std::string trace = play(dir.string(), script("game_home_hungry.txt"), "2400");
    expectInOrder(trace, {"scene: loaded Stage0002", "ball: rescue offered", "[UIHowHelp] answer 1: declined",
                          "ball: run over: out of stamina", "[World] game over on stage 2, out of stamina",
                          "game score 67716 opened", "[StageManager] route 1001 1 2 9999",
                          "[UIScoreBoard] results: 2 1 1001", "[UIScoreBoard] closed and saved",
                          "scene: loaded HomeStage", "hint Tutorial_GameOver shown", "[World] home hub entered"});
    EXPECT_FALSE(hasProblem(trace)) << trace;
    const SavedGame saved(dir);
    ASSERT_TRUE(saved.verifies);
    // No new adventure is started in this run, so the route stays empty here, unlike after the
    // clear of stage 3.
    EXPECT_TRUE(saved.record().mCurrentRoutes->empty());
}

// The draw at home follows the clock, so the loop holds it.
TEST_F(GameLoopRun, TheWholeLoopDrawsAtHomeSetsOffForStageOneAndContinuesWithTheCharacterOwned) {
    const std::filesystem::path dir = data.path() / "loop";
    // Both runs compared below get this same clock; with the real time the draw could differ
    // between them.
    const std::vector<std::string_view> clock = {"--clock", "2026-12-30T12:00:00"};
    const std::string first = play(dir.string(), script("game_loop.txt"), "9800", clock);
    expectInOrder(first, {"[UIManagerTitle] start: prologue", "scene: loaded Stage0003", "scene: loaded HomeStage",
                          "[HomeStage] area Buddy entered", "[HomeStage] saved after the draw",
                          "[HomeStage] capsule opens: Mee (new)", "capsule: landed on Tray",
                          "[HomeStage] capsule revealed: Mee (new)", "[HomeStage] capsule closed",
                          "[HomeStage] area Buddy left", "scene: loaded Stage0001", "ball: state Idle"});
    // hasProblem would reject any warning or error, so the filter from the support code is used
    // here, and its result is expected to be empty.
    EXPECT_EQ(tw::testing::faultsBesideBundles(first), "") << first;
    // The repeat needs a folder of its own: "loop" now holds a save, so a run there would not
    // begin with a new player, and that save is still needed for the continuation below.
    EXPECT_EQ(first, play((data.path() / "again").string(), script("game_loop.txt"), "9800", clock));

    // Mee was drawn in the first run and class-wide state has been reset since, so her place among
    // the members can come only from the save.
    const std::string next = play(dir.string(), script("game_loop_continue.txt"), "520");
    expectInOrder(next, {"continued: members Pip,Usa,Tora,Mee", "scene: loaded Stage0001",
                         "[World] members loaded: Pip, Usa, Tora, Mee", "ball: state Idle"});
}

}  // namespace
}  // namespace app
