/*
 * Drives the store's cloud backup and restore against simulated game services that answer some
 * frames later, so a test asks, steps frames and then compares. The usual proof is a byte-for-byte
 * match between the local save file and its cloud copy. The fixture signs the store in and sets
 * progress bit 1, which lets a plain SaveData() start an automatic backup. getCloudSaveResult()
 * reports on backups and restores asked for directly; automatic backups leave it alone, and
 * several tests depend on that difference.
 */
#include "stage/save_image.h"
#include "stage/save_checksum.h"
#include "tests/stage/progress_fixture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::GameServices;
using engine::GameServicesOperation;

constexpr const char* cCloudFile = "cloud/Tiddlewhirl_savedata";

// A started store, signed in, past its first stage (so saves are backed up).
class CloudTest : public testing::ProgressTest {
protected:
    SequenceData& signedInStore() {
        SequenceData& store = startStore();
        step(2);  // the sign-in at start-up is answered
        EXPECT_TRUE(store.isAuthenticated());
        store.mProgress |= 1;
        return store;
    }
    // Another device's progress, as its cloud copy.
    static Bytes foreignImage() {
        // Fixed values give the same bytes on each call, so a test can compare a file with a
        // second foreignImage(). Gao goes into slot 0 and into the owned list, because a member is
        // a copy of an owned record.
        ScoreData record;
        record.mVersion = SaveImage::cVersion;
        record.mProgress = 1 | 0x400;
        record.mMoney = 777;
        record.mMoondust = 55;
        record.mMembers = std::make_shared<ScoreData::MemberSlots>();
        (*record.mMembers)[0] = chara(RumbletID::Gao, 7);
        (*record.mOwned)[static_cast<std::size_t>(RumbletID::Gao)] = chara(RumbletID::Gao, 7);
        // Stamping comes after writing because the checksum is taken over the finished bytes.
        Bytes image = SaveImage::write(record);
        SaveChecksum::stamp(image);  // as the game writes it
        return image;
    }
    void putCloud(const Bytes& bytes) const {
        temp.put(cCloudFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
};

TEST_F(CloudTest, AnAskedBackupSendsTheSavedImage) {
    SequenceData& store = signedInStore();
    store.mMoney = 42;
    ASSERT_TRUE(store.SaveData());
    // These frames let the automatic backup of the save finish, so the running state below belongs
    // to the asked backup.
    step(5);
    store.BackupDataToCloud();
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudRunning);
    step(5);
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudSucceeded);
    EXPECT_EQ(fileBytes(cCloudFile), fileBytes());
}

TEST_F(CloudTest, NoAutomaticBackupBeforeTheFirstStageIsLeft) {
    SequenceData& store = startStore();
    step(2);
    ASSERT_TRUE(store.isAuthenticated());
    ASSERT_FALSE(store.isProgress(1));
    ASSERT_TRUE(store.SaveData());
    step(5);
    EXPECT_FALSE(hasFile(cCloudFile));

    store.BackupDataToCloud();  // the player may still back up by hand
    step(5);
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudSucceeded);
    EXPECT_EQ(fileBytes(cCloudFile), fileBytes());
}

TEST_F(CloudTest, TwoSavesDuringASlowCommitSendTheNewestOnce) {
    SequenceData& store = signedInStore();
    // The first backup is still under way while money goes to 1 and then to 2. Forty frames leave
    // room for a second 10-frame commit, after which the cloud must match the file with money 2.
    GameServices::setDelayFrames(GameServicesOperation::Commit, 10);
    store.SaveData();
    step(2);
    store.mMoney = 1;
    store.SaveData();
    store.mMoney = 2;
    store.SaveData();
    step(40);
    EXPECT_EQ(fileBytes(cCloudFile), fileBytes());
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudFailed);  // nothing asked
}

TEST_F(CloudTest, ARestoredForeignImageBecomesTheLocalFileAndTheStore) {
    SequenceData& store = signedInStore();
    store.setStamina(2);
    store.addCandy();
    putCloud(foreignImage());

    store.RestoreDataFromCloud();
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudRunning);
    step(5);
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudSucceeded);
    EXPECT_EQ(fileBytes(), foreignImage());
    EXPECT_EQ(store.getMoney(), 777);
    EXPECT_EQ(store.getMoondust(), 55);
    EXPECT_EQ(store.getMemberID(0), RumbletID::Gao);
    EXPECT_TRUE(store.isProgress(0x400));
    // This compares pointers: the store must hold the record's new array, or later member changes
    // would miss the next save.
    EXPECT_EQ(store.mMembers, SaveDataManager::mScoreData.mMembers);
    // Not saved, so not restored.
    EXPECT_EQ(store.getStamina(), 2);
    EXPECT_EQ(store.getCandyNum(), 1);

    // The next backup sends the restored progress back.
    store.SaveData();
    step(5);
    // The restored progress 0x401 contains bit 1, so this save is backed up automatically. Equal
    // bytes show that nothing was lost on the way from file to store and back.
    EXPECT_EQ(fileBytes(cCloudFile), foreignImage());
}

TEST_F(CloudTest, AFailedRestoreChangesNothingLocal) {
    struct Case {
        const char* name;
        bool damageImage;
        std::optional<GameServicesOperation> failing;
        bool failWrite;
    };
    const Case cases[] = {
        {"a damaged image", true, std::nullopt, false},
        {"the saved game does not open", false, GameServicesOperation::OpenSavedGame, false},
        {"the read fails", false, GameServicesOperation::Read, false},
        {"the local file cannot be written", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceData& store = signedInStore();
        store.mMoney = 5;
        ASSERT_TRUE(store.SaveData());
        // The automatic backup has to end before the foreign image is planted, or it would
        // overwrite that image.
        step(5);
        Bytes cloud = foreignImage();
        if (c.damageImage) cloud.back() ^= 0xFF;  // the data hash
        putCloud(cloud);
        const Bytes local = fileBytes();
        // Keeping the pointer lets the checks below tell the untouched array from a replacement
        // with equal contents.
        const auto members = store.mMembers;
        if (c.failing) GameServices::failNext(*c.failing);
        // The fault is set only after the setup save, which needs a working rename, and it is
        // cleared below so that the next case can save again.
        if (c.failWrite) {
            engine::FileStore::Faults faults;
            faults.failRename = true;
            SaveDataManager::injectFileFaults(faults);
        }

        store.RestoreDataFromCloud();
        step(5);
        SaveDataManager::injectFileFaults({});
        EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudFailed);
        EXPECT_EQ(fileBytes(), local);
        EXPECT_EQ(fileBytes(cCloudFile), cloud);
        EXPECT_EQ(store.getMoney(), 5);
        EXPECT_EQ(store.mMembers, members);
        EXPECT_EQ(SaveDataManager::mScoreData.mMembers, members);
        EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 5);
        relaunch();
    }
}

TEST_F(CloudTest, ABackupDuringARestoreWaitsAndCannotTurnItIntoSuccess) {
    SequenceData& store = signedInStore();
    Bytes damaged = foreignImage();
    damaged.back() ^= 0xFF;
    putCloud(damaged);
    // The read takes 5 frames and the save comes after 2, so the restore is still running when the
    // backup is requested.
    GameServices::setDelayFrames(GameServicesOperation::Read, 5);
    store.RestoreDataFromCloud();
    step(2);
    store.SaveData();  // its backup waits for the restore
    for (int frame = 0; frame < 20 && store.getCloudSaveResult() == SequenceData::cCloudRunning; ++frame) step();
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudFailed);
    // When the restore ends, the cloud still holds the damaged image, so the backup did not
    // overtake it. Ten frames later the backup has replaced the image, yet the result is still
    // that of the restore.
    EXPECT_EQ(fileBytes(cCloudFile), damaged);
    step(10);
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudFailed);
    EXPECT_EQ(fileBytes(cCloudFile), fileBytes());
}

TEST_F(CloudTest, SelectionScreenAndLeaderboardNeedASignIn) {
    SequenceData& store = signedInStore();
    store.ShowSelectSavedGameUI();
    step(2);
    ASSERT_EQ(GameServices::selectionRequests().size(), 1u);
    EXPECT_EQ(GameServices::selectionRequests()[0].title, GameServices::userName());
    EXPECT_EQ(GameServices::selectionRequests()[0].maxShown, 3);
    EXPECT_TRUE(store.sendHighScore(1234));
    ASSERT_EQ(GameServices::scoreReports().size(), 1u);
    EXPECT_EQ(GameServices::scoreReports()[0].score, 1234);

    GameServices::setAuthenticated(false);
    // The refused score of 99 must leave the report count at 1, the one sent while signed in.
    EXPECT_FALSE(store.sendHighScore(99));
    EXPECT_FALSE(store.showLeaderBoard());
    EXPECT_EQ(GameServices::scoreReports().size(), 1u);
}

}  // namespace
}  // namespace tw
