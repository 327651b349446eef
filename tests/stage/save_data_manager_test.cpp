/*
 * Checks how SaveDataManager moves the one live record, mScoreData, to and from score.dat or a
 * byte image. Save and Load take a flag that selects bytes instead of the file. A rejected file is
 * moved aside and replaced by a fresh record, while a rejected byte image changes neither the
 * record nor the disk. Since the record is static, tests call reset to drop what is in memory
 * before they load.
 */
#include "stage/save_data_manager.h"

#include "stage/save_checksum.h"

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/stage/score_data_samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAre;

// File loads and byte loads log the same lines. After a rejected byte load the record is
// nevertheless the one from before, as the byte test below checks.
constexpr const char* cVersionLine = "[SaveDataManager] Version is invalid. ScoreData is initialized.";
constexpr const char* cHashLine = "[SaveDataManager] Data Hash is invalid. ScoreData is initialized.";
constexpr const char* cMalformedLine = "[SaveDataManager] Data is short or malformed.";
constexpr const char* cChecksumLine = "[SaveDataManager] Checksum is invalid. ScoreData is initialized.";

// Every test gets its own data folder and a manager as before first use.
class SaveDataManagerTest : public ::testing::Test {
protected:
    // The folder is switched before a test can load or save, so its files land in the temporary
    // folder.
    SaveDataManagerTest() {
        engine::DataFolder::setCurrent(temp.path());
        SaveDataManager::reset();
    }
    ~SaveDataManagerTest() override {
        SaveDataManager::reset();
        engine::DataFolder::resetCurrent();
    }

    // A file that cannot be read gives an empty vector, so this alone does not tell a missing file
    // from an empty one.
    Bytes fileBytes(const std::string& name = "score.dat") const {
        return engine::FileStore(temp.path()).read(name).valueOr({});
    }
    // The length is passed along because images are full of zero bytes, at which a plain C string
    // would end.
    void putFile(const Bytes& bytes, const std::string& name = "score.dat") const {
        temp.put(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // Overwrites the live record as a side effect. A test that wants to see what a later Load does
    // has to reset or set the record again first.
    static Bytes imageOf(ScoreData record) {
        SaveDataManager::mScoreData = std::move(record);
        return SaveDataManager::Save(true).value();
    }
    // Looks at a few telling fields only. The samples used here fill members, money, progress and
    // owned slot 0, so a leftover of theirs would show. Language is left out because it depends on
    // the device.
    static bool isFresh(const ScoreData& record) {
        return !record.mMembers && record.mMoney == 0 && record.mProgress == 0 && !(*record.mOwned)[0];
    }

    engine::testing::TempFolder temp;
};

// Version 0 means that no load has filled the record yet; a loaded one carries 99. Later tests use
// this to see whether a load got through.
TEST_F(SaveDataManagerTest, BeforeFirstUseTheRecordIsFresh) {
    EXPECT_EQ(SaveDataManager::mScoreData.mVersion, 0);
    EXPECT_EQ(SaveDataManager::mScoreData.mLanguage, GameLanguage::JP);
    EXPECT_EQ(SaveDataManager::GetSavePath(), (temp.path() / "score.dat").string());
}

TEST_F(SaveDataManagerTest, FirstRunWritesAFreshRecordSilently) {
    struct Case {
        bool japaneseDevice;
        GameLanguage language;
    };
    for (const Case c : {Case{false, GameLanguage::EN}, Case{true, GameLanguage::JP}}) {
        SCOPED_TRACE(c.japaneseDevice);
        // Without a file Load takes the first-run path; the file written in the previous round
        // would otherwise be loaded and its language kept.
        std::filesystem::remove(temp.path() / "score.dat");
        SaveDataManager::reset();
        SaveDataManager::setJapaneseDeviceProbe([&] { return c.japaneseDevice; });
        engine::LogCapture log;
        EXPECT_TRUE(SaveDataManager::Load(false));
        EXPECT_TRUE(log.entries().empty());
        EXPECT_TRUE(isFresh(SaveDataManager::mScoreData));
        EXPECT_EQ(SaveDataManager::mScoreData.mLanguage, c.language);
        EXPECT_EQ(SaveDataManager::mScoreData.mVersion, 99);
        const Bytes written = fileBytes();
        EXPECT_EQ(written.size(), 20885u);
        // The record in memory and the file just written have to agree byte for byte.
        EXPECT_EQ(written, SaveDataManager::Save(true).value());
    }
    // Neither a temporary file nor a .bad copy may be left after a first run.
    EXPECT_THAT(temp.listing(), ElementsAre("score.dat"));
}

TEST_F(SaveDataManagerTest, SaveAsBytesMatchesTheFileAndLeavesItAlone) {
    SaveDataManager::mScoreData = samples::distinctScoreData();
    ASSERT_TRUE(SaveDataManager::Save(false));
    const Bytes onDisk = fileBytes();
    SaveDataManager::mScoreData.mMoney = 1;
    SaveDataManager::mScoreData.mCurrentRoutes->clear();
    const Bytes image = SaveDataManager::Save(true).value();
    EXPECT_EQ(fileBytes(), onDisk);
    // The sample route has three entries of 4 bytes each, so clearing it takes 12 bytes off. The
    // changed money has a fixed width and does not alter the length.
    EXPECT_EQ(image.size(), onDisk.size() - 12);

    ASSERT_TRUE(SaveDataManager::Save(false));
    EXPECT_EQ(fileBytes(), image);  // shorter, and no stale tail
}

TEST_F(SaveDataManagerTest, FileRoundTripGivesEveryValueBack) {
    const Bytes image = imageOf(samples::distinctScoreData());
    ASSERT_TRUE(SaveDataManager::Save(false));
    SaveDataManager::reset();
    engine::LogCapture log;
    EXPECT_TRUE(SaveDataManager::Load(false));
    EXPECT_TRUE(log.entries().empty());
    // Comparing whole images covers the stored fields at once; the lines below add what an image
    // cannot show.
    EXPECT_EQ(SaveDataManager::Save(true).value(), image);
    const CharaRecord& member = *(*SaveDataManager::mScoreData.mMembers)[3];
    EXPECT_EQ(member, samples::chara(8, 2));
    // prevExp is not part of the image, so it comes back as 0.
    EXPECT_EQ(member.prevExp, 0);
    EXPECT_FALSE((*SaveDataManager::mScoreData.mMembers)[2]);
}

// Images from before the checksum hold 0 in its slot; only the data hash
// guards them, so a field it does not cover may differ.
TEST_F(SaveDataManagerTest, AnImageWithoutAChecksumLoadsAsBefore) {
    Bytes image = imageOf(ScoreData());
    // Makes sure there was a checksum to erase; otherwise the memset below would change nothing
    // and the test would prove little.
    ASSERT_NE(SaveChecksum::stored(image), 0u);
    // The checksum takes the four bytes before the hash, which is the last four. In an image of
    // 20885 bytes that is 20877 to 20880.
    std::memset(image.data() + image.size() - 8, 0, 4);
    // Money sits at 408 only while no character record is stored; each one before it moves it by
    // 44 bytes.
    image[408] = 42;  // money
    putFile(image);
    SaveDataManager::reset();
    engine::LogCapture log;
    EXPECT_TRUE(SaveDataManager::Load(false));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 42);
}

// A played image: members 0 and 3, owned 0, 8 and 70, three route entries.
// Member records occupy 13..56 and 58..101, the owned count sits at 105, the
// first owned record at 110..153 and the route count at 684.
TEST_F(SaveDataManagerTest, DamagedFilesAreKeptAsideAndReplacedByAFreshRecord) {
    const Bytes good = imageOf(samples::distinctScoreData());
    // Overwrites four bytes in the host's byte order. The offsets hold for this sample alone,
    // since they depend on which slots are filled.
    auto patched = [&](std::size_t offset, std::int32_t value) {
        Bytes image = good;
        std::memcpy(image.data() + offset, &value, 4);
        return image;
    };
    auto cut = [&](std::size_t length) { return Bytes(good.begin(), good.begin() + std::ptrdiff_t(length)); };
    Bytes flippedHash = good;
    // The second byte from the end lies inside the hash, so the fields themselves stay intact.
    flippedHash[good.size() - 2] ^= 0x01;

    struct Case {
        const char* label;
        Bytes file;
        const char* line;
    };
    // Each row names the check that has to catch it. Money and stage flags are outside the data
    // hash, so only the checksum notices them: with five records stored, money is at 408 + 5 * 44
    // = 628. An owned count of 103 is one more than the 102 slots, and the huge and negative route
    // counts must be refused as malformed rather than used as a length.
    const Case cases[] = {
        {"version 98", patched(0, 98), cVersionLine},
        {"a flipped hash byte", flippedHash, cHashLine},
        {"money changed", patched(408 + 5 * 44, 77), cChecksumLine},
        {"a stage flag flipped", patched(5000, 0x02020202), cChecksumLine},
        {"the checksum changed", patched(good.size() - 8, 1), cChecksumLine},
        {"empty file", {}, cMalformedLine},
        {"cut inside the version", cut(2), cMalformedLine},
        {"cut inside the progress", cut(9), cMalformedLine},
        {"cut inside a member record", cut(30), cMalformedLine},
        {"cut inside an owned record", cut(120), cMalformedLine},
        {"cut inside the stage flags", cut(5000), cMalformedLine},
        {"cut inside the hash", cut(good.size() - 2), cMalformedLine},
        {"owned count 103", patched(105, 103), cMalformedLine},
        {"route count 0x7FFFFFFF", patched(684, 0x7FFFFFFF), cMalformedLine},
        {"route count -5", patched(684, -5), cMalformedLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The .bad file of the previous row has to go too; if it stayed, the next rejected file
        // would get the name score.dat.bad.1 and the listing below would not match.
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) std::filesystem::remove(entry);
        putFile(c.file);
        SaveDataManager::reset();
        SaveDataManager::mScoreData.mMoney = 7;  // a stale in-memory value must not survive either

        engine::LogCapture log;
        // Load returns true even for a rejected file, because it ends with a usable fresh record.
        // Whether something was rejected shows in the log and in the .bad file.
        EXPECT_TRUE(SaveDataManager::Load(false));
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains("[SaveDataManager] The rejected save is kept as score.dat.bad."));
        EXPECT_TRUE(isFresh(SaveDataManager::mScoreData));

        EXPECT_THAT(temp.listing(), ElementsAre("score.dat", "score.dat.bad"));
        // The copy keeps the rejected bytes unchanged, also when the file was empty.
        EXPECT_EQ(fileBytes("score.dat.bad"), c.file);
        const Bytes fresh = fileBytes();
        EXPECT_EQ(fresh.size(), 20885u);
        EXPECT_TRUE(SaveDataManager::Load(true, fresh));  // the new file verifies
    }
}

TEST_F(SaveDataManagerTest, ALaterRejectionKeepsTheEarlierOne) {
    putFile({98, 0, 0, 0});
    EXPECT_TRUE(SaveDataManager::Load(false));
    // Replaces the fresh file that the first Load wrote. The two rejected files differ in content,
    // so the checks below can tell which one got which name.
    putFile({1, 2});
    EXPECT_TRUE(SaveDataManager::Load(false));
    EXPECT_THAT(temp.listing(), ElementsAre("score.dat", "score.dat.bad", "score.dat.bad.1"));
    EXPECT_EQ(fileBytes("score.dat.bad"), (Bytes{98, 0, 0, 0}));
    EXPECT_EQ(fileBytes("score.dat.bad.1"), (Bytes{1, 2}));
}

TEST_F(SaveDataManagerTest, ARejectedFileThatCannotBeMovedIsNotOverwritten) {
    putFile({98, 0, 0, 0});
    // The third value makes renames fail, and moving a rejected file aside is a rename.
    SaveDataManager::injectFileFaults({std::nullopt, false, true});  // renames fail
    engine::LogCapture log;
    EXPECT_TRUE(SaveDataManager::Load(false));
    EXPECT_TRUE(log.contains(cVersionLine));
    EXPECT_TRUE(log.contains("[SaveDataManager] The rejected save could not be moved aside"));
    EXPECT_TRUE(isFresh(SaveDataManager::mScoreData));
    // The rejected file is still the only copy of its data, so it must keep its bytes although the
    // record in memory is already fresh.
    EXPECT_EQ(fileBytes(), (Bytes{98, 0, 0, 0}));
}

TEST_F(SaveDataManagerTest, ByteLoadReplacesTheRecordOnlyWhenItPasses) {
    const Bytes good = imageOf(samples::distinctScoreData());
    Bytes oldVersion = good;
    oldVersion[0] = 98;
    Bytes badHash = good;
    badHash.back() ^= 0x40;
    Bytes badChecksum = good;
    badChecksum[408 + 5 * 44] ^= 0x01;  // money, which the hash does not cover

    struct Case {
        const char* label;
        Bytes image;
        const char* line;
    };
    const Case cases[] = {
        {"another version", oldVersion, cVersionLine},
        {"a failed hash", badHash, cHashLine},
        {"a failed checksum", badChecksum, cChecksumLine},
        {"empty", {}, cMalformedLine},
        {"ends before the hash", Bytes(good.begin(), good.end() - 4), cMalformedLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveDataManager::reset();
        // 55 is put both in memory and on disk, so a byte load that touched either one would be
        // noticed.
        SaveDataManager::mScoreData.mMoney = 55;
        ASSERT_TRUE(SaveDataManager::Save(false));
        const Bytes onDisk = fileBytes();

        engine::LogCapture log;
        EXPECT_FALSE(SaveDataManager::Load(true, c.image));
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 55);
        EXPECT_EQ(fileBytes(), onDisk);
        // Bytes handed in by a caller are not a file to keep, so no .bad copy appears.
        EXPECT_THAT(temp.listing(), ElementsAre("score.dat"));
    }

    SaveDataManager::reset();
    EXPECT_TRUE(SaveDataManager::Load(true, good));
    EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 15);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "score.dat.bad"));
}

TEST_F(SaveDataManagerTest, HoldersOfTheOldArraysOutliveAReplacedRecord) {
    SaveDataManager::mScoreData.mCurrentRoutes->push_back(3);
    // These are second owners of the arrays, as other code may hold them. A load has to put new
    // arrays into the record instead of refilling the old ones, or the holders would see their
    // contents change.
    std::shared_ptr<std::vector<std::int32_t>> routes = SaveDataManager::mScoreData.mCurrentRoutes;
    std::shared_ptr<ScoreData::OwnedSlots> owned = SaveDataManager::mScoreData.mOwned;

    ASSERT_TRUE(SaveDataManager::Load(true, imageOf(samples::distinctScoreData())));
    EXPECT_EQ(*routes, std::vector<std::int32_t>{3});  // still alive, and not the new list
    EXPECT_NE(routes, SaveDataManager::mScoreData.mCurrentRoutes);
    EXPECT_NE(owned, SaveDataManager::mScoreData.mOwned);
    // A write through the old pointer must not reach the new record, whose route is still the
    // sample's.
    routes->push_back(4);
    EXPECT_EQ(*SaveDataManager::mScoreData.mCurrentRoutes, (std::vector<std::int32_t>{1, 7, 12}));
}

TEST_F(SaveDataManagerTest, LoadedValuesOutOfRangeAreClamped) {
    ScoreData record;
    record.mLanguage = static_cast<GameLanguage>(42);
    // A fresh record has no member array, so one must exist before a slot can be filled.
    record.mMembers = std::make_shared<ScoreData::MemberSlots>();
    CharaRecord wild;
    wild.level = 99;
    wild.power = 0;
    wild.skillLevel = 9;
    wild.size = static_cast<BallSize>(5);
    wild.angle = static_cast<ShotAngle>(-3);
    wild.exp = 2'147'483'000;
    (*record.mMembers)[1] = wild;
    (*record.mOwned)[80] = wild;
    // Saving does not clamp: the wild values go into the image with a matching hash and checksum,
    // so the load passes its checks and reaches the clamping.
    const Bytes image = imageOf(std::move(record));

    SaveDataManager::reset();
    engine::LogCapture log;
    ASSERT_TRUE(SaveDataManager::Load(true, image));
    // The count is 3 for the language and the two characters; a character counts once although six
    // of its fields are out of range.
    EXPECT_TRUE(log.contains("[SaveDataManager] 3 loaded values were out of range and have been clamped."));
    const ScoreData& loaded = SaveDataManager::mScoreData;
    // An unknown language becomes EN, not the JP that a record has before first use.
    EXPECT_EQ(loaded.mLanguage, GameLanguage::EN);
    for (const CharaRecord& chara : {*(*loaded.mMembers)[1], *(*loaded.mOwned)[80]}) {
        EXPECT_EQ(chara.level, 20);
        EXPECT_EQ(chara.power, 1);
        EXPECT_EQ(chara.skillLevel, 3);
        EXPECT_EQ(chara.size, BallSize::Big);
        EXPECT_EQ(chara.angle, ShotAngle::Zero);
        EXPECT_EQ(chara.exp, 9999);
    }
}

// A crash between writing the temporary file and the rename leaves the
// temporary behind and the previous image in place.
TEST_F(SaveDataManagerTest, FailedSaveKeepsThePreviousImageLoadable) {
    SaveDataManager::mScoreData.mMoney = 100;
    ASSERT_TRUE(SaveDataManager::Save(false));

    SaveDataManager::mScoreData.mMoney = 200;
    SaveDataManager::injectFileFaults({std::nullopt, false, true});
    engine::LogCapture log;
    engine::Result<Bytes> failed = SaveDataManager::Save(false);
    EXPECT_FALSE(failed);
    EXPECT_THAT(failed.error(), ::testing::HasSubstr("rename"));
    EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 200);  // memory keeps the newer values

    // Half an image under the temporary name imitates a write that was cut short. Load must
    // neither read it nor complain about it.
    Bytes torn = SaveDataManager::Save(true).value();
    torn.resize(torn.size() / 2);
    putFile(torn, "score.dat.writing");
    SaveDataManager::reset();
    // Drops whatever the failed save logged, so that the silence checked below is that of Load
    // alone.
    log.clear();
    EXPECT_TRUE(SaveDataManager::Load(false));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(SaveDataManager::mScoreData.mMoney, 100);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "score.dat.bad"));
}

// The largest image play makes, one eighth of its bits per shard so the
// shards run side by side. Most flips are the checksum's; the hash bytes and
// the covered growth are the data hash's, counts and presence bytes the
// parse's. Flipping the one set bit of a checksum would leave 0, the mark of
// an older image: that image loads.
class EveryFlippedBit : public SaveDataManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryFlippedBit, OfAFullImageIsRejected) {
    // Has to equal the number of values in the Range at the instantiation below; with fewer values
    // some bits would go untested.
    constexpr std::size_t cShards = 8;
    Bytes image = imageOf(samples::fullScoreData(200));
    ASSERT_NE(SaveChecksum::stored(image), 0u);
    SaveDataManager::reset();
    const std::size_t bits = image.size() * 8;
    const std::size_t shard = std::size_t(GetParam());
    engine::LogCapture log;
    std::size_t loaded = 0;
    // Multiplying before dividing makes one shard end where the next begins, so no bit is skipped
    // or tested twice even if the count does not divide evenly.
    for (std::size_t bit = bits * shard / cShards; bit < bits * (shard + 1) / cShards; ++bit) {
        // Bit 13, for example, is in byte 1 with mask 0x20.
        const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
        image[bit / 8] ^= mask;
        // Read while the bit is still flipped, because the XOR after the load restores the image
        // for the next round.
        const bool olderImage = SaveChecksum::stored(image) == 0;
        const bool accepted = SaveDataManager::Load(true, image);
        image[bit / 8] ^= mask;
        log.clear();
        // Fails in both directions: a damaged image that loads, and an image with checksum 0 that
        // is refused. The loop goes on, so one run lists all such bits of its shard.
        if (accepted != olderImage) ADD_FAILURE() << "bit " << bit << (accepted ? " loaded" : " refused");
        loaded += accepted;
    }
    // A refused image must leave the record as reset made it, at version 0; only an accepted one
    // brings 99.
    EXPECT_EQ(SaveDataManager::mScoreData.mVersion, loaded > 0 ? 99 : 0);
}

INSTANTIATE_TEST_SUITE_P(SaveDataManager, EveryFlippedBit, ::testing::Range(0, 8));

TEST_F(SaveDataManagerTest, ImageCutAtAnyOffsetIsRefused) {
    const Bytes good = imageOf(samples::distinctScoreData());
    SaveDataManager::reset();
    engine::LogCapture log;
    // Stops one short of the full length, which would be the intact image.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes prefix(good.begin(), good.begin() + std::ptrdiff_t(length));
        ASSERT_FALSE(SaveDataManager::Load(true, prefix)) << "cut at " << length;
        log.clear();
    }
    // Still 0, so no prefix got as far as replacing the record.
    EXPECT_EQ(SaveDataManager::mScoreData.mVersion, 0);
}

}  // namespace
}  // namespace tw
