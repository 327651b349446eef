/*
 * Drives a CloudBackup through the engine's GameServices and checks the bytes left in the cloud,
 * the results reported and the images taken or adopted. The fixture's hooks play the game's part:
 * they hand out a one-byte image and record what comes back. Answers arrive as frames() delivers
 * platform callbacks, so a test can stop halfway through a backup and ask for more. One job runs
 * at a time and later requests wait for it; asked backups and restores report, while automatic
 * backups stay silent.
 */
#include "stage/cloud_backup.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;
using engine::GameServices;
using engine::GameServicesOperation;
using Request = CloudBackup::Request;

constexpr const char* cSaveName = "Tiddlewhirl_savedata";
constexpr std::int32_t cFailed = CloudBackup::cFailed;
constexpr std::int32_t cRunning = CloudBackup::cRunning;
constexpr std::int32_t cSucceeded = CloudBackup::cSucceeded;

// Signed in, in a data folder of its own. The image is one byte, the local
// "version", which the test bumps to tell images apart.
class CloudBackupTest : public ::testing::Test {
protected:
    CloudBackupTest() {
        engine::DataFolder::setCurrent(temp.path());
        engine::PlatformCallbacks::reset();
        signIn();
    }
    ~CloudBackupTest() override {
        // Must go first: its hooks write to adopted and reports, which are declared after it and
        // would otherwise be destroyed before it.
        cloud.reset();
        GameServices::reset();
        engine::PlatformCallbacks::reset();
        engine::DataFolder::resetCurrent();
    }

    static void signIn() {
        GameServices::reset();
        GameServices::configure({.savedGames = true});
        GameServices::setAuthenticated(true);
    }

    CloudBackup::Hooks hooks() {
        return {
            .image =
                [this] {
                    ++imagesTaken;
                    return Bytes{localVersion};
                },
            .adopt =
                [this](const Bytes& bytes) {
                    adopted.push_back(bytes);
                    return adoptSucceeds;
                },
            .report = [this](std::int32_t result) { reports.push_back(result); },
        };
    }

    void frames(int n) {
        // The frame number goes on rising across calls, starting at 1.
        for (int i = 0; i < n; ++i) engine::PlatformCallbacks::deliverDue(++frame);
    }
    // Thirty frames outlast the longest wait here, a running and a queued commit of 10 frames
    // each.
    void settle() { frames(30); }

    Bytes cloudBytes() const {
        return engine::FileStore(temp.path()).read(std::string("cloud/") + cSaveName).valueOr({});
    }

    engine::testing::TempFolder temp;
    // hooks() only captures this, so it may run before the fields below are initialised, but no
    // hook may be called until they are.
    std::unique_ptr<CloudBackup> cloud = std::make_unique<CloudBackup>(cSaveName, hooks());
    std::int64_t frame = 0;
    std::uint8_t localVersion = 1;
    int imagesTaken = 0;
    bool adoptSucceeds = true;
    std::vector<Bytes> adopted;
    std::vector<std::int32_t> reports;
};

TEST_F(CloudBackupTest, AnAskedBackupReportsRunningThenItsResult) {
    cloud->backup(Request::Asked);
    EXPECT_THAT(reports, ElementsAre(cRunning));
    EXPECT_TRUE(cloud->isBusy());
    settle();
    EXPECT_THAT(reports, ElementsAre(cRunning, cSucceeded));
    EXPECT_EQ(cloudBytes(), Bytes{1});
    EXPECT_FALSE(cloud->isBusy());
}

TEST_F(CloudBackupTest, AutomaticBackupsReportNothing) {
    cloud->backup(Request::Automatic);
    settle();
    EXPECT_EQ(cloudBytes(), Bytes{1});
    // The second backup fails, and the failure stays as silent as the success before it.
    GameServices::failNext(GameServicesOperation::Commit);
    cloud->backup(Request::Automatic);
    settle();
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(CloudBackupTest, FailuresReportFailedAndKeepTheCloudCopy) {
    cloud->backup(Request::Automatic);
    settle();
    // Differs from the byte already in the cloud, so a failed backup that overwrote it would show
    // up as 2.
    localVersion = 2;
    for (const GameServicesOperation failing : {GameServicesOperation::OpenSavedGame, GameServicesOperation::Commit}) {
        engine::LogCapture log;
        reports.clear();
        GameServices::failNext(failing);
        cloud->backup(Request::Asked);
        settle();
        EXPECT_THAT(reports, ElementsAre(cRunning, cFailed)) << enumName(failing);
        EXPECT_TRUE(log.contains("[CloudBackup] backup")) << enumName(failing);
        EXPECT_EQ(cloudBytes(), Bytes{1}) << enumName(failing);
    }
}

TEST_F(CloudBackupTest, TwoSavesDuringASlowCommitGiveOneMoreBackupOfTheNewest) {
    GameServices::setDelayFrames(GameServicesOperation::Commit, 10);
    cloud->backup(Request::Automatic);
    frames(2);  // open answered, commit under way
    ASSERT_EQ(imagesTaken, 1);
    localVersion = 2;
    cloud->backup(Request::Automatic);
    localVersion = 3;
    cloud->backup(Request::Automatic);
    // Waiting requests take no image. It is taken when the next backup starts, so versions 2 and 3
    // end in one backup holding 3.
    EXPECT_EQ(imagesTaken, 1);
    settle();
    EXPECT_EQ(imagesTaken, 2);
    EXPECT_EQ(cloudBytes(), Bytes{3});
    EXPECT_FALSE(cloud->isBusy());
}

TEST_F(CloudBackupTest, AnAskedBackupBehindAnAutomaticOneReportsOnlyItsOwnEnd) {
    GameServices::setDelayFrames(GameServicesOperation::Commit, 5);
    cloud->backup(Request::Automatic);
    frames(2);
    cloud->backup(Request::Asked);
    frames(6);  // the automatic commit lands
    // The asked backup said running while it was still waiting, and the automatic one's success is
    // not passed off as its own.
    EXPECT_THAT(reports, ElementsAre(cRunning));
    settle();
    EXPECT_THAT(reports, ElementsAre(cRunning, cSucceeded));
    EXPECT_EQ(imagesTaken, 2);
}

TEST_F(CloudBackupTest, RestoreAdoptsTheCloudBytes) {
    cloud->backup(Request::Automatic);
    settle();
    cloud->restore();
    settle();
    EXPECT_THAT(adopted, ElementsAre(Bytes{1}));
    EXPECT_THAT(reports, ElementsAre(cRunning, cSucceeded));
}

TEST_F(CloudBackupTest, RestoreFailuresReportFailed) {
    struct Case {
        const char* name;
        bool backupFirst;
        std::optional<GameServicesOperation> failing;
        bool adoptSucceeds;
        std::size_t wantAdopted;
    };
    const Case cases[] = {
        {"open fails", true, GameServicesOperation::OpenSavedGame, true, 0},
        {"read fails", true, GameServicesOperation::Read, true, 0},
        {"nothing saved yet", false, std::nullopt, true, 0},
        {"image refused", true, std::nullopt, false, 1},
    };
    for (const Case& c : cases) {
        // Every case starts from a reset service, an empty cloud and a new CloudBackup, so no
        // failure or saved byte carries over.
        signIn();
        std::filesystem::remove_all(temp.path() / "cloud");
        cloud = std::make_unique<CloudBackup>(cSaveName, hooks());
        if (c.backupFirst) {
            cloud->backup(Request::Automatic);
            settle();
        }
        adopted.clear();
        reports.clear();
        adoptSucceeds = c.adoptSucceeds;
        // Set only after the first backup has settled, because that backup opens the saved game
        // too and would use up the failure.
        if (c.failing) GameServices::failNext(*c.failing);
        cloud->restore();
        settle();
        EXPECT_THAT(reports, ElementsAre(cRunning, cFailed)) << c.name;
        // A refused image still counts as adopted once: the hook records the bytes before it
        // returns false.
        EXPECT_EQ(adopted.size(), c.wantAdopted) << c.name;
    }
}

TEST_F(CloudBackupTest, ARestoreWaitsForTheRunningBackupAndBackupsWaitForIt) {
    GameServices::setDelayFrames(GameServicesOperation::Commit, 5);
    cloud->backup(Request::Automatic);
    frames(2);
    cloud->restore();
    EXPECT_THAT(reports, ElementsAre(cRunning));
    frames(6);  // the backup lands; the restore starts only now
    EXPECT_THAT(reports, ElementsAre(cRunning));
    EXPECT_THAT(adopted, IsEmpty());

    // A backup landing during the restore cannot turn a refused image into
    // success: it waits until the restore has reported.
    adoptSucceeds = false;
    localVersion = 2;
    cloud->backup(Request::Automatic);
    frames(1);
    EXPECT_EQ(imagesTaken, 1);
    // The restore ends first and adopts byte 1, the copy from before version 2; the waiting backup
    // then runs even though the restore failed.
    settle();
    EXPECT_THAT(adopted, ElementsAre(Bytes{1}));
    EXPECT_THAT(reports, ElementsAre(cRunning, cFailed));
    EXPECT_EQ(imagesTaken, 2);
    EXPECT_EQ(cloudBytes(), Bytes{2});
}

TEST_F(CloudBackupTest, AnswersForAGoneBackupAreDropped) {
    cloud->backup(Request::Asked);
    // Dropped before any frame, so the answer to its first request finds it gone: nothing reaches
    // the cloud and no result is reported.
    cloud.reset();
    settle();
    EXPECT_THAT(reports, ElementsAre(cRunning));
    EXPECT_TRUE(cloudBytes().empty());
}

}  // namespace
}  // namespace tw
