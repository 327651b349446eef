/*
 * Drives sign-in, saved games, scores, leaderboards and the selection dialog against a scripted
 * service that keeps saved games as files under "cloud" in the data folder. A request does not
 * answer on the spot: its callback is queued in PlatformCallbacks and runs when a frame is
 * delivered, so tests make a call, step a frame and then look at the answer. The helpers open,
 * commit and read wrap that sequence. Service, queue and data folder are static, so the fixture
 * sets them up and restores them around a test.
 */
#include "engine/platform/game_services.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/storage/data_folder.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view cSaveName = "Tiddlewhirl_savedata";

// Signed in with saved games on, in a data folder of its own.
class GameServicesTest : public ::testing::Test {
protected:
    // The temp member is already built when this body runs, so its path can be used. Resetting
    // comes before configure and setAuthenticated because a reset drops the sign-in.
    GameServicesTest() {
        DataFolder::setCurrent(temp.path());
        PlatformCallbacks::reset();
        GameServices::reset();
        GameServices::configure({.savedGames = true});
        GameServices::setAuthenticated(true);
    }
    ~GameServicesTest() override {
        // Runs before temp is destroyed, so the data folder still exists while the service and the
        // queue let go of their state.
        GameServices::reset();
        PlatformCallbacks::reset();
        DataFolder::resetCurrent();
    }

    // The number must rise on each call: a second delivery for the same frame would not run
    // callbacks posted since the first.
    void nextFrame() { PlatformCallbacks::deliverDue(++frame); }

    // Status and handle of one open, answered within the frame.
    std::pair<GameServicesStatus, SavedGameHandle> open(std::string_view name) {
        // Stays empty until the callback runs, which tells "no answer" from an answer with an
        // error status.
        std::optional<std::pair<GameServicesStatus, SavedGameHandle>> answer;
        GameServices::openSavedGame(name, [&](GameServicesStatus status, const SavedGameHandle& handle) {
            answer.emplace(status, handle);
        });
        // The callback refers to locals of this function, so it has to run before the return. The
        // helper therefore suits only opens without a delay.
        nextFrame();
        EXPECT_TRUE(answer.has_value());
        // EXPECT_TRUE does not stop the test, so a missing answer still needs a value: an error
        // status with a default handle.
        return answer.value_or(std::pair{GameServicesStatus::InternalError, SavedGameHandle{}});
    }

    GameServicesStatus commit(const SavedGameHandle& handle, Bytes bytes) {
        // Preset to TimedOut so that an answer that never came cannot pass for Success.
        GameServicesStatus result = GameServicesStatus::TimedOut;
        GameServices::commit(handle, std::move(bytes), [&](GameServicesStatus status, const SavedGameHandle&) {
            result = status;
        });
        nextFrame();
        return result;
    }

    std::pair<GameServicesStatus, Bytes> read(const SavedGameHandle& handle) {
        std::pair<GameServicesStatus, Bytes> result{GameServicesStatus::TimedOut, {}};
        GameServices::read(handle, [&](GameServicesStatus status, const Bytes& bytes) { result = {status, bytes}; });
        nextFrame();
        return result;
    }

    testing::TempFolder temp;
    std::int64_t frame = 0;
};

TEST_F(GameServicesTest, SignInAnswersInALaterDeliveryAndFailuresStaySignedOut) {
    GameServices::setAuthenticated(false);
    GameServices::setUserName("Mika");
    // The name is set but reads as empty until sign-in succeeds.
    EXPECT_EQ(GameServices::userName(), "");

    std::vector<bool> answers;
    // Without a count, one call is scripted to fail. The first authenticate uses it up and the
    // second succeeds, hence false, then true.
    GameServices::failNext(GameServicesOperation::Authenticate);
    GameServices::authenticate([&](bool signedIn) { answers.push_back(signedIn); });
    GameServices::authenticate([&](bool signedIn) { answers.push_back(signedIn); });
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(GameServices::isAuthenticated());

    nextFrame();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(GameServices::isAuthenticated());
    EXPECT_EQ(GameServices::userName(), "Mika");
}

TEST_F(GameServicesTest, CommittedBytesAreReadBackAfterAResetFromTheCloudFolder) {
    auto [opened, handle] = open(cSaveName);
    ASSERT_EQ(opened, GameServicesStatus::Success);
    EXPECT_EQ(handle.name, cSaveName);
    EXPECT_EQ(read(handle), std::pair(GameServicesStatus::Success, Bytes{}));  // new: empty
    EXPECT_EQ(commit(handle, {1, 2, 3}), GameServicesStatus::Success);
    // The finished file carries the saved game's own name, and no ".writing" file is left beside
    // it.
    EXPECT_THAT(temp.listing(), ElementsAre("cloud", "cloud/Tiddlewhirl_savedata"));

    GameServices::reset();
    GameServices::configure({.savedGames = true});
    GameServices::setAuthenticated(true);
    LogCapture log;
    EXPECT_EQ(read(handle).first, GameServicesStatus::BadInput);  // handles do not survive a reset
    // Opening the same name again gives a new handle, and the bytes come from the file, which the
    // reset left alone.
    auto [reopened, fresh] = open(cSaveName);
    ASSERT_EQ(reopened, GameServicesStatus::Success);
    EXPECT_EQ(read(fresh), std::pair(GameServicesStatus::Success, Bytes{1, 2, 3}));
}

TEST_F(GameServicesTest, ACommitClosesItsHandleAndUnknownHandlesAreRefused) {
    LogCapture log;
    SavedGameHandle handle = open(cSaveName).second;
    EXPECT_EQ(commit(handle, {1}), GameServicesStatus::Success);
    // The refused bytes must not reach the file: the last check of this test still reads 1.
    EXPECT_EQ(commit(handle, {2}), GameServicesStatus::BadInput);
    EXPECT_EQ(read(handle).first, GameServicesStatus::BadInput);
    // A default handle was never opened, so it is refused like a closed one.
    EXPECT_EQ(read(SavedGameHandle{}).first, GameServicesStatus::BadInput);
    EXPECT_TRUE(log.contains("[GameServices] commit of saved game \"Tiddlewhirl_savedata\" refused: the handle is not open"));

    EXPECT_EQ(read(open(cSaveName).second).second, Bytes{1});
}

TEST_F(GameServicesTest, SavedGameNamesAreCheckedBeforeTouchingTheDisk) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The names become file names. Letters, digits, '_' and '-' pass; dots, slashes, spaces and
    // non-ASCII bytes do not. The length limit lies at 100: 100 letters pass, 101 fail.
    const Case cases[] = {
        {"Tiddlewhirl_savedata", true}, {"slot-2", true},      {std::string(100, 'a'), true},
        {"", false},                    {"../score.dat", false}, {"a/b", false},
        {".", false},                   {"save.dat", false},   {std::string(101, 'a'), false},
        {"with space", false},          {"caf\xC3\xA9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameServices::isValidSavedGameName(c.name), c.valid) << c.name;
    }

    LogCapture log;
    EXPECT_EQ(open("../score.dat").first, GameServicesStatus::BadInput);
    EXPECT_TRUE(log.contains("[GameServices] invalid saved-game name \"../score.dat\""));
    // The bad name is turned down so early that not even the "cloud" folder is created.
    EXPECT_THAT(temp.listing(), ElementsAre());
}

TEST_F(GameServicesTest, SignedOutOrUnconfiguredCallsFail) {
    GameServices::setAuthenticated(false);
    EXPECT_EQ(open(cSaveName).first, GameServicesStatus::NotAuthenticated);

    // An empty optional does not equal false, so the check below also fails if no answer arrives.
    std::optional<bool> reported;
    GameServices::reportScore(100, "board", [&](bool ok) { reported = ok; });
    nextFrame();
    EXPECT_EQ(reported, false);

    GameServices::setAuthenticated(true);
    // A default configuration has saved games off. Being signed in again, the open now fails with
    // InternalError and not NotAuthenticated.
    GameServices::configure({});
    LogCapture log;
    EXPECT_EQ(open(cSaveName).first, GameServicesStatus::InternalError);
    EXPECT_TRUE(log.contains("[GameServices] saved games are not configured"));
}

TEST_F(GameServicesTest, ScriptedFailuresAnswerTheirStatusForTheNextCallsOnly) {
    SavedGameHandle handle = open(cSaveName).second;
    // Two reads fail as scripted and the third gets through on the same handle, so a scripted
    // failure does not close it.
    GameServices::failNext(GameServicesOperation::Read, 2, GameServicesStatus::TimedOut);
    EXPECT_EQ(read(handle).first, GameServicesStatus::TimedOut);
    EXPECT_EQ(read(handle).first, GameServicesStatus::TimedOut);
    EXPECT_EQ(read(handle).first, GameServicesStatus::Success);

    // With no status given, the scripted failure answers InternalError, and the handle that comes
    // with it is not valid.
    GameServices::failNext(GameServicesOperation::OpenSavedGame);
    auto [status, failedHandle] = open(cSaveName);
    EXPECT_EQ(status, GameServicesStatus::InternalError);
    EXPECT_FALSE(failedHandle.valid());

    GameServices::failNext(GameServicesOperation::Commit);
    EXPECT_EQ(commit(handle, {9}), GameServicesStatus::InternalError);
    // Opening a new saved game creates no file, and neither does a failed commit.
    EXPECT_THAT(temp.listing(), ElementsAre());
}

TEST_F(GameServicesTest, AFailedWriteAnswersAnErrorAndKeepsTheOldContent) {
    ASSERT_EQ(commit(open(cSaveName).second, {1}), GameServicesStatus::Success);
    // A folder where the temporary file goes makes the write fail.
    std::filesystem::create_directories(temp.path() / "cloud" / "Tiddlewhirl_savedata.writing");
    LogCapture log;
    EXPECT_EQ(commit(open(cSaveName).second, {2}), GameServicesStatus::InternalError);
    EXPECT_TRUE(log.contains("[FileStore]"));
    // New bytes go to the ".writing" name first, so a failure there leaves the file under the real
    // name with its old content.
    EXPECT_EQ(read(open(cSaveName).second).second, Bytes{1});
}

TEST_F(GameServicesTest, SlowOperationsAnswerLaterAndInTheirOwnOrder) {
    // A delay of 2 means two deliveries pass by first: the open is answered in the third, while
    // the score, asked later but undelayed, is answered in the first.
    GameServices::setDelayFrames(GameServicesOperation::OpenSavedGame, 2);
    std::vector<std::string> answers;
    GameServices::openSavedGame(cSaveName, [&](GameServicesStatus, const SavedGameHandle&) { answers.push_back("open"); });
    GameServices::reportScore(5, "board", [&](bool) { answers.push_back("score"); });
    nextFrame();
    EXPECT_THAT(answers, ElementsAre("score"));
    nextFrame();
    EXPECT_THAT(answers, ElementsAre("score"));
    nextFrame();
    EXPECT_THAT(answers, ElementsAre("score", "open"));
}

TEST_F(GameServicesTest, SelectionListsSavedGamesByNameAndAnswersTheScriptedChoice) {
    // Put in out of order on purpose; the requests below must list the names sorted.
    for (std::string_view name : {"d", "b", "a", "c"}) temp.put(std::filesystem::path("cloud") / name, "x");
    // A leftover temporary file must not be offered as a saved game.
    temp.put("cloud/b.writing", "leftover");

    std::vector<SavedGameSelection> answers;
    auto record = [&](GameServicesStatus status, const SavedGameSelection& selection) {
        EXPECT_EQ(status, GameServicesStatus::Success);
        answers.push_back(selection);
    };
    // Nothing is scripted yet, so the answer is a default selection, still with status Success.
    GameServices::showSelectionUI("Mika", record);
    GameServices::scriptSelection({SavedGameChoice::Selected, "b"});
    GameServices::showSelectionUI("Mika", record);
    LogCapture log;
    GameServices::scriptSelection({SavedGameChoice::Selected, "d"});  // not among the three shown
    GameServices::showSelectionUI("Mika", record);
    // The short call records the flags false, true and turns CreateNew into a default selection.
    // The long call below passes true, false and gets CreateNew through.
    GameServices::scriptSelection({SavedGameChoice::CreateNew, ""});
    GameServices::showSelectionUI("Mika", record);
    GameServices::scriptSelection({SavedGameChoice::CreateNew, ""});
    GameServices::showSelectionUI("Mika", 5, true, false, record);
    // None of the five requests is delayed, so one delivery answers them all, in the order asked.
    nextFrame();

    EXPECT_THAT(answers, ElementsAre(SavedGameSelection{}, SavedGameSelection{SavedGameChoice::Selected, "b"},
                                     SavedGameSelection{}, SavedGameSelection{},
                                     SavedGameSelection{SavedGameChoice::CreateNew, ""}));
    // The two warnings belong to the choice "d" and to the first CreateNew, the scripted choices
    // that were not honoured.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    ASSERT_EQ(GameServices::selectionRequests().size(), 5u);
    // The short call shows at most 3 names, so "d" is cut off; with a limit of 5 all four fit.
    EXPECT_EQ(GameServices::selectionRequests()[0],
              (SelectionRequest{"Mika", 3, false, true, {"a", "b", "c"}}));
    EXPECT_EQ(GameServices::selectionRequests()[4],
              (SelectionRequest{"Mika", 5, true, false, {"a", "b", "c", "d"}}));
}

TEST_F(GameServicesTest, ScoresAndLeaderboardsAreRecordedAsAsked) {
    std::vector<bool> answers;
    // Nine billion does not fit in 32 bits, so the score has to stay 64 bits wide all the way into
    // the report.
    GameServices::reportScore(9'000'000'000, "board", [&](bool ok) { answers.push_back(ok); });
    LogCapture log;
    // A score without a leaderboard answers false but is still recorded, as the list below shows.
    GameServices::reportScore(1, "", [&](bool ok) { answers.push_back(ok); });
    GameServices::showLeaderboard();
    GameServices::showLeaderboard("board");
    EXPECT_TRUE(answers.empty());
    nextFrame();

    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(log.contains("[GameServices] score 1 reported without a leaderboard id"));
    EXPECT_THAT(GameServices::scoreReports(),
                ElementsAre(ScoreReport{9'000'000'000, "board"}, ScoreReport{1, ""}));
    // The call without an id is recorded as an empty string.
    EXPECT_THAT(GameServices::shownLeaderboards(), ElementsAre("", "board"));
}

TEST_F(GameServicesTest, ResetDropsAnswersStillOwed) {
    bool answered = false;
    GameServices::authenticate([&](bool) { answered = true; });
    GameServices::setAuthenticated(false);
    GameServices::reset();
    // The sign-in was still waiting when reset ran. This frame must neither call back nor sign the
    // player in.
    nextFrame();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(GameServices::isAuthenticated());
}

}  // namespace
}  // namespace engine
