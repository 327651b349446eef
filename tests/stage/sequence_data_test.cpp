/*
 * Checks the store's life cycle: first start, restart, repair of odd saves, saving and loading,
 * options and cloud backups. Start-up spans two steps, as GetInstance() makes the store and the
 * first frame fills in its members. Plain values are copied between the store and
 * SaveDataManager::mScoreData, while arrays such as mMembers are shared by pointer, so a change to
 * an array is in the record at once and a changed number only after SaveData(). Several tests
 * delete score.dat and look for it again to learn whether a call wrote the file.
 */
#include "stage/sequence_data.h"

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "stage/save_image.h"
#include "tests/stage/progress_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace tw {
namespace {

using ::testing::ElementsAre;
using testing::ProgressTest;

constexpr RumbletID cNone = RumbletID::Invalid;

class SequenceDataTest : public ProgressTest {};

TEST_F(SequenceDataTest, FirstStartSetsUpANewGameAndWritesIt) {
    boot();
    engine::LogCapture log;
    // Creating the store sets the frame rate at once but leaves the members null, so code that
    // runs before the first frame must not use them.
    SequenceData& store = SequenceData::GetInstance();
    EXPECT_EQ(store.mMembers, nullptr);  // members come with the first frame
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    step();

    EXPECT_THAT(memberIds(store), ElementsAre(RumbletID::Pip, RumbletID::Usa, RumbletID::Tora, cNone, cNone));
    EXPECT_EQ(store.mStamina, 5);
    EXPECT_EQ(store.mShadowCut, 1);
    EXPECT_EQ(store.countOwned(), 3);
    EXPECT_EQ(store.getAchieveScore(4), 3);
    // Each of the three starters is added through a counted call, which gives 3 here as well as 3
    // owned characters.
    EXPECT_EQ(store.getBingoScore(BingoType::GotBuddy), 3);
    EXPECT_EQ(store.mLanguage, GameLanguage::EN);  // not a Japanese device
    EXPECT_EQ(store.mEventID, 1);
    EXPECT_THAT(*store.mDecorations, ::testing::Each(DecorID::Invalid));
    EXPECT_EQ((*store.mMembers)[0]->power, RumbletManager::GetData(RumbletID::Pip).power);
    EXPECT_TRUE(log.contains("[SequenceData] new game: members Pip,Usa,Tora, stamina 5, money 0, moondust 0, "
                             "high score 0, progress 0x0"));

    EXPECT_EQ(SaveDataManager::mScoreData.mMembers, store.mMembers);  // the same array, not a copy
    // The file is decoded into a record of its own, so the members are compared by content. The
    // test has not called SaveData(), so start-up wrote this file.
    ScoreData written;
    ASSERT_EQ(SaveImage::read(fileBytes(), written), ImageCheck::Passed);
    ASSERT_TRUE(written.mMembers);
    EXPECT_EQ(*written.mMembers, *store.mMembers);
    EXPECT_EQ(written.mShadowCut, 1);

    engine::SceneObject* object = engineInstance->scenes().findObject("_SequenceData");
    ASSERT_NE(object, nullptr);
    // The object lives in the kept scene, and a second GetInstance() returns the same store
    // instead of making another.
    EXPECT_EQ(object->scene(), &engineInstance->scenes().keptScene());
    EXPECT_EQ(&SequenceData::GetInstance(), &store);
}

TEST_F(SequenceDataTest, AJapaneseDeviceStartsInJapanese) {
    // The device language is read at start-up, so it has to be set before startStore().
    engine::AppInfo::setSystemLanguage(engine::SystemLanguage::Japanese);
    EXPECT_EQ(startStore().mLanguage, GameLanguage::JP);
}

TEST_F(SequenceDataTest, ARestartContinuesWithOneStaminaLessButAtLeastOne) {
    struct Case {
        int saved;
        int stamina;
    };
    // The rule is the saved value less one, but not below 1: 5 gives 4, 2 gives 1, and 1 stays 1.
    for (const Case c : {Case{5, 4}, Case{3, 2}, Case{2, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.saved);
        relaunch();
        SequenceData& first = startStore();
        first.mSavedStamina = c.saved;
        first.mMoney = 1234;
        ASSERT_TRUE(first.SaveData());

        relaunch();
        engine::LogCapture log;
        SequenceData& store = startStore();
        EXPECT_EQ(store.mStamina, c.stamina);
        EXPECT_EQ(store.mMoney, 1234);
        EXPECT_THAT(memberIds(store), ElementsAre(RumbletID::Pip, RumbletID::Usa, RumbletID::Tora, cNone, cNone));
        EXPECT_TRUE(log.contains("[SequenceData] continued: members Pip,Usa,Tora, stamina " +
                                 std::to_string(c.stamina) + ", money 1234"));
        // Removing the file makes the next case begin with a new game; otherwise it would continue
        // from this one.
        std::filesystem::remove(temp.path() / "score.dat");
    }
}

// Member arrays the game does not make itself but a damaged file can hold.
TEST_F(SequenceDataTest, StartUpMendsMemberArraysWithoutASlotZero) {
    struct Case {
        const char* name;
        bool ownPip;
        std::optional<RumbletID> slot1;  // none: every slot empty
        std::vector<RumbletID> members;
        int pipLevel;   // of slot 0 after start-up
        int gotBuddy;   // counted at start-up
    };
    // The buddy counter tells the paths apart. An empty array runs the new-game set-up and counts
    // three additions, even for characters already owned. Copying an owned Pip into slot 0 counts
    // nothing, and adding a Pip who is not owned counts one.
    const std::vector<Case> cases = {
        {"no member at all is a new game; owned starters keep their growth", true, std::nullopt,
         {RumbletID::Pip, RumbletID::Usa, RumbletID::Tora, cNone, cNone}, 7, 3},
        {"an owned Pip is copied in", true, RumbletID::Usa, {RumbletID::Pip, RumbletID::Usa, cNone, cNone, cNone}, 7, 0},
        {"Pip not owned joins as new", false, RumbletID::Usa, {RumbletID::Pip, RumbletID::Usa, cNone, cNone, cNone},
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relaunch();
        std::filesystem::remove(temp.path() / "score.dat");
        ScoreData record;
        record.mMembers = std::make_shared<ScoreData::MemberSlots>();
        if (c.slot1) (*record.mMembers)[1] = chara(*c.slot1);
        (*record.mOwned)[std::size_t(RumbletID::Usa)] = chara(RumbletID::Usa);
        if (c.ownPip) (*record.mOwned)[0] = chara(RumbletID::Pip, 7);
        writeSave(std::move(record));

        SequenceData& store = startStore();
        EXPECT_EQ(memberIds(store), c.members);
        // Level 7 can only come from the owned record written above, so it shows that growth was
        // kept; a Pip taken fresh from the table has level 1.
        EXPECT_EQ((*store.mMembers)[0]->level, c.pipLevel);
        EXPECT_TRUE(store.isOwned(RumbletID::Pip));
        EXPECT_EQ(store.getBingoScore(BingoType::GotBuddy), c.gotBuddy);
    }
}

TEST_F(SequenceDataTest, StartUpResetsAnOldEventAndKeepsWornDecorationsWhenAnyIsOwned) {
    ScoreData record;
    record.mMembers = std::make_shared<ScoreData::MemberSlots>();
    (*record.mMembers)[0] = chara(RumbletID::Pip);
    (*record.mOwned)[0] = chara(RumbletID::Pip);
    // The saved event differs from the current one, ID 1, so start-up clears the event state.
    record.mEventID = 0;
    record.mEventItems = {7, 9};
    record.mEventProgress = 4;
    record.mEventStamina = 2;
    record.mEventStaminaTime = 1e9;
    record.mDecorFlags = 1u << 10;
    (*record.mDecorations)[0] = DecorID::Hat_Crown;
    writeSave(std::move(record));

    SequenceData& store = startStore();
    EXPECT_EQ(store.getEventID(), 1);
    // Only entry 1, which belongs to the new event, is cleared; entry 0 keeps its 7.
    EXPECT_THAT(store.mEventItems, ElementsAre(7, 0));
    EXPECT_EQ(store.mEventProgress, 0);
    EXPECT_EQ(store.mEventStamina, 0);
    EXPECT_EQ(store.mEventStaminaTime, 0);
    EXPECT_EQ((*store.mDecorations)[0], DecorID::Hat_Crown);
    EXPECT_EQ(store.getAchieveScore(4), 1);
    // The reset happens in the store alone, so until a save the record still carries the old event
    // ID.
    EXPECT_EQ(SaveDataManager::mScoreData.mEventID, 0);  // written by the next save only
}

TEST_F(SequenceDataTest, SaveAndLoadCarryEveryStoredFieldAndShareTheArrays) {
    SequenceData& store = startStore();
    // The highest and lowest of the 64 bits are set, so a value cut to 32 bits on the way would be
    // noticed.
    store.mProgress = 0x8000000000000001ull;
    store.mMoney = 77;
    store.mTotalDistance = 12.5f;
    store.mHowTimer = 3.25;
    store.mVibration = false;
    store.mReservedConf01 = true;
    store.mEventItems = {70000, -2};  // 16 bits on file: the low bits stay
    store.mRetryBell = 65537;
    store.mSkillDownDrink = -5;
    store.mScore = 999;  // not saved
    ASSERT_TRUE(store.SaveData());

    relaunch();
    SequenceData& loaded = startStore();
    EXPECT_EQ(loaded.mProgress, 0x8000000000000001ull);
    EXPECT_EQ(loaded.mMoney, 77);
    EXPECT_EQ(loaded.mTotalDistance, 12.5f);
    EXPECT_EQ(loaded.mHowTimer, 3.25);
    EXPECT_FALSE(loaded.mVibration);
    EXPECT_TRUE(loaded.mReservedConf01);
    // 70000 - 65536 leaves 4464, and in the same way 65537 comes back as 1. Small negative values
    // such as -2 and -5 keep their sign.
    EXPECT_THAT(loaded.mEventItems, ElementsAre(std::int16_t(70000 & 0xFFFF), -2));
    EXPECT_EQ(loaded.mRetryBell, 1);
    EXPECT_EQ(loaded.mSkillDownDrink, -5);
    EXPECT_EQ(loaded.mScore, 0);

    // A record replaced from bytes: LoadData(true) takes its arrays; a holder
    // of the old array keeps it, stale.
    std::shared_ptr<ScoreData::MemberSlots> old = loaded.mMembers;
    ScoreData other;
    other.mMembers = std::make_shared<ScoreData::MemberSlots>();
    (*other.mMembers)[0] = chara(RumbletID::Kuma);
    other.mMoney = 5;
    SaveDataManager::mScoreData = std::move(other);
    // Saving to bytes and loading them again gives the record new arrays. The store still points
    // at the old ones until LoadData(true), and changes made through them before that would not
    // reach the record.
    const Bytes image = SaveDataManager::Save(true).value();
    ASSERT_TRUE(SaveDataManager::Load(true, image));
    loaded.LoadData(true);
    EXPECT_EQ(loaded.mMembers, SaveDataManager::mScoreData.mMembers);
    EXPECT_EQ(loaded.mBingoList, SaveDataManager::mScoreData.mBingoList);
    EXPECT_EQ((*loaded.mMembers)[0]->id, RumbletID::Kuma);
    EXPECT_EQ(loaded.mMoney, 5);
    // The shared pointer keeps the replaced array alive, but nothing updates it any more, so it
    // still shows Pip.
    EXPECT_EQ((*old)[0]->id, RumbletID::Pip);
    (*loaded.mMembers)[1] = chara(RumbletID::Wan);
    EXPECT_EQ((*SaveDataManager::mScoreData.mMembers)[1]->id, RumbletID::Wan);  // before any SaveData
}

TEST_F(SequenceDataTest, AFailedSaveWarnsAndKeepsTheProgressInMemory) {
    SequenceData& store = startStore();
    // The old bytes must survive a failed save, which works because the new file takes the old
    // one's place only through the rename.
    const Bytes before = fileBytes();
    SaveDataManager::injectFileFaults({std::nullopt, false, true});  // renames fail
    engine::LogCapture log;
    store.mMoney = 500;
    store.setProgress(4);
    EXPECT_FALSE(store.SaveData());
    EXPECT_TRUE(log.contains("[SequenceData] SaveData: the save file was not written"));
    EXPECT_EQ(store.mMoney, 500);
    EXPECT_TRUE(store.isProgress(4));
    // The store's values are copied into the record before the file is written, so the record has
    // the new money although the write failed.
    EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 500);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(SequenceDataTest, ProgressAndShopFlagsSaveOnlyWhenTheyChange) {
    SequenceData& store = startStore();
    EXPECT_FALSE(store.isProgress(0));
    store.setProgress(0b0100);
    EXPECT_TRUE(store.isProgress(0b0110));  // any of the bits
    EXPECT_FALSE(store.isProgress(0b1010));

    std::filesystem::remove(temp.path() / "score.dat");
    // One bit that is already set is enough to skip the whole call: bit 0 is new here, yet it is
    // neither set nor saved.
    store.checkAndSaveProgress(0b0101);  // bit 2 is already set
    EXPECT_FALSE(hasFile());
    EXPECT_EQ(store.mProgress, 0b0100u);

    store.checkAndSaveProgress(0b1000);
    EXPECT_TRUE(hasFile());
    EXPECT_EQ(store.mProgress, 0b1100u);

    std::filesystem::remove(temp.path() / "score.dat");
    // Unlike setProgress(), which leaves writing to the caller, this call saves at once, and the
    // record already holds the flag.
    store.setShopFlag(1ull << 40);
    EXPECT_TRUE(store.isShopFlag(1ull << 40));
    EXPECT_FALSE(store.isShopFlag(1));
    EXPECT_TRUE(hasFile());
    EXPECT_EQ(SaveDataManager::mScoreData.mShopFlags, 1ull << 40);
}

TEST_F(SequenceDataTest, TheUniqueIdIsMadeOnceAndSaved) {
    struct Case {
        const char* when;
        engine::LocalDateTime clock;
    };
    for (const Case& c : {Case{"2024", {2024, 3, 11, 12, 0, 0, 0}}, Case{"after 2038", {2100, 1, 1, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.when);
        relaunch();
        std::filesystem::remove(temp.path() / "score.dat");
        engine::LocalClock::set(c.clock);
        SequenceData& store = startStore();
        // Starting a new game has just written a file, so it is removed again to show that
        // getUniqueID() writes one itself.
        std::filesystem::remove(temp.path() / "score.dat");

        const std::string id = store.getUniqueID();
        EXPECT_TRUE(hasFile());
        // The clock's seconds no longer fit a 32-bit int in the second case, so the expected value
        // wraps in the same way as the stored one.
        EXPECT_EQ(store.mDateID, engine::wrappingToInt(engine::LocalClock::nowSeconds()));
        EXPECT_NE(store.mDateID, 0);
        EXPECT_EQ(id, std::to_string(store.mUniqID) + std::to_string(store.mDateID));

        std::filesystem::remove(temp.path() / "score.dat");
        // An ID made anew would now carry a later date part, so equal strings and no file show
        // that the first one was reused.
        engine::LocalClock::advance(100);
        EXPECT_EQ(store.getUniqueID(), id);
        EXPECT_FALSE(hasFile());
    }
}

TEST_F(SequenceDataTest, OptionsSetShadowsAndVolumes) {
    struct Case {
        int shadowCut;
        int bgm;
        int se;
        engine::ShadowMode shadows;
        engine::ShadowResolution resolution;
        float distance;
        float bgmVolume;
        float seVolume;
    };
    using engine::ShadowMode;
    using engine::ShadowResolution;
    // The order of the rows matters because they run on one store. The third row expects the
    // resolution and distance left by the second, and the fourth expects the shadows that the
    // third turned off. Volumes are on or off: 5 gives 1 and -1 gives 0.
    const std::vector<Case> cases = {
        {0, 1, 0, ShadowMode::HardOnly, ShadowResolution::VeryHigh, 70, 1, 0},
        {1, 0, 1, ShadowMode::HardOnly, ShadowResolution::Low, 40, 0, 1},
        {2, 5, -1, ShadowMode::Off, ShadowResolution::Low, 40, 1, 0},  // off keeps the last resolution
        {9, 0, 0, ShadowMode::Off, ShadowResolution::Low, 40, 0, 0},   // unknown: shadows unchanged
    };
    SequenceData& store = startStore();
    const engine::QualitySettings& quality = engineInstance->get<engine::RenderModule>().quality();
    const engine::AudioKit& audio = engineInstance->get<engine::AudioModule>().kit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadowCut);
        store.mShadowCut = c.shadowCut;
        store.mBGMVolume = c.bgm;
        store.mSEVolume = c.se;
        store.adjustConfig();
        EXPECT_EQ(quality.shadows(), c.shadows);
        EXPECT_EQ(quality.shadowResolution(), c.resolution);
        EXPECT_EQ(quality.shadowDistance(), c.distance);
        EXPECT_EQ(audio.categories().volume("BGM"), c.bgmVolume);
        EXPECT_EQ(audio.categories().volume("SE"), c.seVolume);
    }
}

TEST_F(SequenceDataTest, AddNewMemberOwnsFillsTheFirstFreeSlotAndCountsEveryCall) {
    SequenceData& store = startStore();
    // Adding an owned character returns the existing record and fills no slot, but it still raises
    // the buddy counter from 3 to 4.
    EXPECT_EQ(store.addNewMember(RumbletID::Usa), &*(*store.mOwned)[std::size_t(RumbletID::Usa)]);  // already owned
    EXPECT_THAT(memberIds(store), ElementsAre(RumbletID::Pip, RumbletID::Usa, RumbletID::Tora, cNone, cNone));
    EXPECT_EQ(store.getBingoScore(BingoType::GotBuddy), 4);

    // Five members: a new character is owned and not a member.
    (*store.mOwned)[std::size_t(RumbletID::Tora)].reset();
    // Kuma fills the last three slots without being owned, so the owned count below covers Pip,
    // Usa and Tora only.
    for (const int slot : {2, 3, 4}) (*store.mMembers)[std::size_t(slot)] = chara(RumbletID::Kuma);
    const CharaRecord* tora = store.addNewMember(RumbletID::Tora);
    ASSERT_NE(tora, nullptr);
    EXPECT_EQ(*tora, RumbletManager::GetData(RumbletID::Tora));
    EXPECT_THAT(memberIds(store),
                ElementsAre(RumbletID::Pip, RumbletID::Usa, RumbletID::Kuma, RumbletID::Kuma, RumbletID::Kuma));
    EXPECT_EQ(store.getAchieveScore(4), 3);
    EXPECT_EQ(store.getBingoScore(BingoType::GotBuddy), 5);

    engine::LogCapture log;
    for (const RumbletID bad : {RumbletID::Invalid, RumbletID::Max, RumbletID::Random}) {
        // Clearing the log for each ID makes each one produce its own message, rather than passing
        // on the message of the one before.
        log.clear();
        EXPECT_EQ(store.addNewMember(bad), nullptr);
        EXPECT_FALSE(store.isOwned(bad));
        EXPECT_TRUE(log.contains("[SequenceData] addNewMember: no character"));
    }
    EXPECT_EQ(store.countOwned(), 3);
    EXPECT_EQ(store.getBingoScore(BingoType::GotBuddy), 5);
}

TEST_F(SequenceDataTest, EverySaveIsBackedUpToTheCloudWhileSignedIn) {
    SequenceData& store = startStore();
    step(2);  // the sign-in at start-up is answered
    ASSERT_TRUE(store.isAuthenticated());
    EXPECT_TRUE(engine::GameServices::configuration().savedGames);

    // Automatic backups start once the first stage has been left, and do
    // not touch the result the title screen reads.
    store.mProgress |= 1;
    store.mMoney = 42;
    store.SaveData();
    step(3);
    // cCloudFailed is also the value before anything has been asked, so here it means that the
    // automatic backup did not touch the result.
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudFailed);
    EXPECT_EQ(fileBytes("cloud/Tiddlewhirl_savedata"), fileBytes());

    for (const auto operation : {engine::GameServicesOperation::OpenSavedGame, engine::GameServicesOperation::Commit}) {
        SCOPED_TRACE(enumName(operation));
        engine::GameServices::failNext(operation);
        // The money changes each time so that the new local file differs from the cloud copy;
        // without that, a failed backup could not be told from a successful one.
        store.mMoney += 1;
        store.SaveData();
        step(3);
        EXPECT_NE(fileBytes("cloud/Tiddlewhirl_savedata"), fileBytes());
    }
}

TEST_F(SequenceDataTest, NoBackupWhileSignedOut) {
    engine::GameServices::failNext(engine::GameServicesOperation::Authenticate);
    SequenceData& store = startStore();
    step(2);
    ASSERT_FALSE(store.isAuthenticated());
    // With bit 1 set the first-stage condition is met, which leaves the missing sign-in as the
    // reason for no backup.
    store.mProgress |= 1;
    store.SaveData();
    step(3);
    EXPECT_EQ(store.getCloudSaveResult(), SequenceData::cCloudFailed);  // never run
    EXPECT_FALSE(hasFile("cloud/Tiddlewhirl_savedata"));
}

}  // namespace
}  // namespace tw
