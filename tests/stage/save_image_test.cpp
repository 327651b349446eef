/*
 * Pins the byte layout that SaveImage writes and the checks it makes when reading. An image has
 * fixed-width fields, but stored characters add 44 bytes each and route entries 4 each, so the
 * offsets used here hold only for the record at hand. read reports its finding as an ImageCheck;
 * the checksum is not among its checks. Some tests compare against literal offsets and values,
 * because a round trip alone would miss an error made alike in writing and reading.
 */
#include "stage/save_image.h"

#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "tests/stage/score_data_samples.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads through BinaryReader, so the expected values do not depend on the host's byte order. The
// offset must lie within the image.
std::int32_t int32At(const Bytes& image, std::size_t offset) {
    engine::BinaryReader reader(std::span<const std::uint8_t>(image).subspan(offset));
    return reader.readInt32();
}

TEST(SaveImage, FreshRecordImage) {
    const Bytes image = SaveImage::write(ScoreData());
    ASSERT_EQ(image.size(), 20885u);
    // 0x63 is 99, lowest byte first. It is written although the version in a new ScoreData is 0.
    EXPECT_EQ(image[0], 0x63);
    EXPECT_EQ(image[1], 0);
    EXPECT_EQ(image[2], 0);
    EXPECT_EQ(image[3], 0);
    // The five presence bytes are written even when the record has no member array at all.
    for (std::size_t slot = 12; slot < 17; ++slot) EXPECT_EQ(image[slot], 0) << "member presence " << slot;
    // The count is followed by 102 presence bytes, from 21 to 122, which is why the next field
    // starts at 123 in the offset table below.
    EXPECT_EQ(int32At(image, 17), 102);  // owned count, whatever is owned
    EXPECT_EQ(int32At(image, 20881), 0);  // hash of no progress and no owned records
}

TEST(SaveImage, LengthGrowsWithPresentRecordsAndRouteEntries) {
    struct Case {
        const char* label;
        int members, owned, routes;
    };
    const Case cases[] = {
        {"one member", 1, 0, 0},          {"five members", 5, 0, 0},     {"one owned", 0, 1, 0},
        {"all owned", 0, 102, 0},         {"one route entry", 0, 0, 1},  {"a long route", 0, 0, 200},
        {"everything", 5, 102, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScoreData record;
        // With no members the array stays null, so those rows also cover writing without one.
        if (c.members > 0) record.mMembers = std::make_shared<ScoreData::MemberSlots>();
        for (int i = 0; i < c.members; ++i) (*record.mMembers)[std::size_t(i)] = CharaRecord();
        for (int i = 0; i < c.owned; ++i) (*record.mOwned)[std::size_t(i)] = CharaRecord();
        record.mCurrentRoutes->assign(std::size_t(c.routes), 5);
        // A record is 11 values of 4 bytes. The last row gives 20885 + 44 * 107 + 4 * 200 = 26393.
        EXPECT_EQ(SaveImage::write(record).size(), std::size_t(20885 + 44 * (c.members + c.owned) + 4 * c.routes));
    }
}

TEST(SaveImage, CharaRecordIsElevenInt32InOrderAndPrevExpIsNotStored) {
    CharaRecord record;
    record.id = RumbletID::Kero;
    record.family = FamilyID::Kero;
    record.size = BallSize::Big;
    record.angle = ShotAngle::Mid;
    record.initialPower = 4;
    record.extraParam = 5;
    record.skill = SkillID::Glide;
    record.level = 6;
    record.exp = 7777;
    record.power = 8;
    record.skillLevel = 3;
    record.prevExp = 9;

    engine::BinaryWriter writer;
    SaveImage::writeCharaRecord(writer, record);
    ASSERT_EQ(writer.size(), 44u);
    // Enumerations are stored by their numeric value, such as 33 for Kero and 1012 for Glide, so
    // renumbering one would change the meaning of existing saves. The 9 in second place is the
    // family, not prevExp.
    const std::int32_t expected[] = {33, 9, 2, 2, 4, 5, 1012, 6, 7777, 8, 3};
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(int32At(writer.bytes(), 4 * i), expected[i]) << "field " << i;

    engine::BinaryReader reader(writer.bytes());
    const CharaRecord back = SaveImage::readCharaRecord(reader);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.remaining(), 0u);
    CharaRecord want = record;
    // prevExp was set to 9 above to show that it is lost on the way and reads as 0.
    want.prevExp = 0;
    EXPECT_EQ(back, want);
}

// Only the version and the progress bits sit at fixed offsets; these pin the
// binding field order for an image with no records and no route.
TEST(SaveImage, FieldOffsetsOfARecordWithoutCharacters) {
    struct Case {
        const char* label;
        void (*set)(ScoreData&);
        std::size_t offset;
        std::int32_t value;
    };
    // Each row sets one field to a value of its own and looks for it at its offset, so two swapped
    // fields would be found. Byte-sized fields make later offsets uneven, as with the language at
    // 20489. The last reserved value at 20877 is directly followed by the hash at 20881.
    const Case cases[] = {
        {"stardrop", [](ScoreData& r) { r.mStardrop = 501; }, 123, 501},
        {"tree type 2", [](ScoreData& r) { r.mTreeType2 = FruitKind::Berry; }, 139, 3},
        {"bingo level", [](ScoreData& r) { r.mBingoLevel = 502; }, 159, 502},
        {"last bingo type", [](ScoreData& r) { (*r.mBingoType)[8] = 503; }, 404, 503},
        {"money", [](ScoreData& r) { r.mMoney = 504; }, 408, 504},
        {"total stage", [](ScoreData& r) { r.mTotalStage = 505; }, 428, 505},
        {"reserved int 0", [](ScoreData& r) { r.mReservedInt0 = 506; }, 460, 506},
        {"BGM volume", [](ScoreData& r) { r.mBGMVolume = 507; }, 20468, 507},
        {"language", [](ScoreData& r) { r.mLanguage = GameLanguage::TW; }, 20489, 4},
        {"high score after date id", [](ScoreData& r) { r.mHighScore = 508; }, 20501, 508},
        {"achievement class 0 after score 0", [](ScoreData& r) { (*r.mAchieveClass)[0] = 509; }, 20609, 509},
        {"event stamina", [](ScoreData& r) { r.mEventStamina = 510; }, 20673, 510},
        {"last decoration", [](ScoreData& r) { (*r.mDecorations)[4] = DecorID::Hat_Santa; }, 20709, 14},
        {"moondust near the end", [](ScoreData& r) { r.mMoondust = 511; }, 20717, 511},
        {"special moondust", [](ScoreData& r) { r.mMoondustSP = 512; }, 20729, 512},
        {"last reserved", [](ScoreData& r) { r.mReservedData[36] = 513; }, 20877, 513},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScoreData record;
        c.set(record);
        const Bytes image = SaveImage::write(record);
        EXPECT_EQ(int32At(image, c.offset), c.value);
    }
    ScoreData record;
    record.mEventItems = {0x1234, -2};
    record.mSkillDownDrink = 0x0506;
    (*record.mClearedStages)[0] = true;
    (*record.mFlaggedStages)[9999] = true;
    const Bytes image = SaveImage::write(record);
    // The route count at 464 is followed by no entries here, so the stage flags begin at 468, one
    // byte each. The last one is at 20467, just before the BGM volume at 20468.
    EXPECT_EQ(image[468], 1);
    EXPECT_EQ(image[20467], 1);
    EXPECT_EQ(image[20480], 1);  // vibration is on in a fresh record
    // The two items are stored as 16-bit values, the first one lower: -2 is 0xFFFE, which lands
    // above 0x1234.
    EXPECT_EQ(int32At(image, 20669), std::int32_t(0xFFFE1234));
    EXPECT_EQ(image[20689], 0x06);
}

TEST(SaveImage, EveryFieldReadsBack) {
    const ScoreData original = samples::distinctScoreData();
    const Bytes image = SaveImage::write(original);
    // Two members and three owned characters make the 5, and the route has three entries: 21117
    // bytes.
    EXPECT_EQ(image.size(), std::size_t(20885 + 44 * 5 + 4 * 3));

    ScoreData back;
    ASSERT_EQ(SaveImage::read(image, back), ImageCheck::Passed);
    EXPECT_EQ(back.mVersion, 99);
    // Writing the result again compares all stored fields at once, but only as far as writer and
    // reader do not share a mistake.
    EXPECT_EQ(SaveImage::write(back), image);
    // Spot checks that a symmetric writer/reader bug would hide.
    EXPECT_EQ(back.mProgress, original.mProgress);
    EXPECT_EQ(*back.mMembers, *original.mMembers);
    EXPECT_EQ(*back.mOwned, *original.mOwned);
    EXPECT_EQ(*back.mCurrentRoutes, *original.mCurrentRoutes);
    EXPECT_EQ(back.mMoondust, 16);
    EXPECT_EQ(back.mHighScore, 25);
    EXPECT_EQ(back.mEventItems, original.mEventItems);
    // A negative value shows that the sign survives.
    EXPECT_EQ(back.mRetryBell, -36);
    EXPECT_EQ(back.mTreePlantTime2, original.mTreePlantTime2);
    EXPECT_EQ(back.mTotalDistance, 1234.5f);
    EXPECT_EQ(*back.mAchieveClass, *original.mAchieveClass);
    EXPECT_EQ(*back.mDecorations, *original.mDecorations);
    EXPECT_EQ(back.mReservedData, original.mReservedData);
}

TEST(SaveImage, ReadingIsLenientWhereTheFormatSaysSo) {
    ScoreData record;
    Bytes image = SaveImage::write(record);
    // Byte 468 is the first cleared-stage flag, which the hash does not cover. Any value but 0
    // counts as true.
    image[468] = 2;                          // a stored bool of 2
    // The hash is found where the fields end and not counted back from the end of the image, so
    // extra bytes do not disturb it.
    image.insert(image.end(), {1, 2, 3});  // stale bytes after the hash
    ScoreData back;
    ASSERT_EQ(SaveImage::read(image, back), ImageCheck::Passed);
    EXPECT_TRUE((*back.mClearedStages)[0]);
    ASSERT_TRUE(back.mMembers);  // five empty slots, even though none was present
    for (const auto& slot : *back.mMembers) EXPECT_FALSE(slot);
}

TEST(SaveImage, ChecksRunInOrder) {
    const Bytes good = SaveImage::write(samples::distinctScoreData());
    struct Case {
        const char* label;
        Bytes image;
        ImageCheck check;
    };
    auto with = [&](std::size_t offset, std::int32_t value) {
        Bytes image = good;
        std::memcpy(image.data() + offset, &value, 4);  // little-endian host
        return image;
    };
    // Member slots 0 and 3 hold records: the owned count sits at 12 + 5 + 88.
    const std::size_t ownedCount = 105;
    // All five character records come before the route count: 464 + 220 = 684.
    const std::size_t routeCount = 464 + 5 * 44;
    // The version is checked as soon as its four bytes are there, so a lone 98 gives BadVersion
    // while three bytes are Malformed. Counts are checked during the parse, and the hash comes
    // last. The covered growth is the level of owned slot 0: past the count, the presence byte and
    // seven values, at 105 + 4 + 1 + 28 = 138. Changed money passes here, since only
    // SaveDataManager compares the checksum.
    const Case cases[] = {
        {"empty", {}, ImageCheck::Malformed},
        {"shorter than the version", Bytes(good.begin(), good.begin() + 3), ImageCheck::Malformed},
        {"version 98, even when short", Bytes{98, 0, 0, 0}, ImageCheck::BadVersion},
        {"owned count 103", with(ownedCount, 103), ImageCheck::Malformed},
        {"owned count -1", with(ownedCount, -1), ImageCheck::Malformed},
        {"route count 0x7FFFFFFF", with(routeCount, 0x7FFFFFFF), ImageCheck::Malformed},
        {"route count -1", with(routeCount, -1), ImageCheck::Malformed},
        {"hash cut off", Bytes(good.begin(), good.end() - 1), ImageCheck::Malformed},
        {"hash flipped", with(good.size() - 4, int32At(good, good.size() - 4) ^ 0x100), ImageCheck::BadHash},
        {"covered growth changed", with(ownedCount + 4 + 1 + 7 * 4, 13), ImageCheck::BadHash},
        {"uncovered money changed", with(408 + 5 * 44, 77), ImageCheck::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScoreData back;
        EXPECT_EQ(SaveImage::read(c.image, back), c.check);
    }
}

}  // namespace
}  // namespace tw
