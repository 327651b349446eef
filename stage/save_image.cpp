/*
 * Converts a record to a byte image and back, field by field in one fixed order that write() and
 * read() both spell out. Nothing in the bytes names a field, so a change on one side needs the
 * same change on the other. Small helpers handle whole arrays and optional slots. read() relies on
 * the reader staying failed after a short read: it tests for failure at the version, at the two
 * counts and at the end, before the hash is recomputed from the parsed fields.
 */
#include "stage/save_image.h"

#include "stage/data_hash.h"

namespace tw {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;

// A holder may have dropped a shared array; it saves as its defaults.
template <class T>
const T& orDefault(const std::shared_ptr<T>& shared) {
    // One shared instance per type, built on first use; being static, it outlives the call that
    // returns a reference to it.
    static const T fallback{};
    return shared ? *shared : fallback;
}

template <class Array>
void writeInt32s(BinaryWriter& writer, const Array& values) {
    for (auto value : values) writer.writeInt32(static_cast<std::int32_t>(value));
}

template <class Array>
void writeBools(BinaryWriter& writer, const Array& values) {
    for (bool value : values) writer.writeBool(value);
}

template <class Slots>
void writeSlots(BinaryWriter& writer, const Slots& slots) {
    // An empty slot takes one byte and a filled one 45: the flag and eleven int32.
    for (const std::optional<CharaRecord>& slot : slots) {
        writer.writeBool(slot.has_value());
        if (slot) SaveImage::writeCharaRecord(writer, *slot);
    }
}

template <class Array>
void readInt32s(BinaryReader& reader, Array& values) {
    using Value = typename Array::value_type;
    // Fills the elements already there and never resizes, so a vector must be given its length
    // first, as the route list is.
    for (Value& value : values) value = static_cast<Value>(reader.readInt32());
}

// One bounds check for the whole array; the stage flags are 20,000 bools.
template <class Array>
void readBools(BinaryReader& reader, Array& values) {
    const std::vector<std::uint8_t> bytes = reader.readBytes(values.size());
    if (bytes.empty()) return;  // failed: the reader stays failed and the image is refused
    const std::uint8_t* from = bytes.data();
    for (bool& value : values) value = *from++ != 0;
}

}  // namespace

void SaveImage::writeCharaRecord(BinaryWriter& writer, const CharaRecord& record) {
    writer.writeInt32(static_cast<std::int32_t>(record.id));
    writer.writeInt32(static_cast<std::int32_t>(record.family));
    writer.writeInt32(static_cast<std::int32_t>(record.size));
    writer.writeInt32(static_cast<std::int32_t>(record.angle));
    writer.writeInt32(record.initialPower);
    writer.writeInt32(record.extraParam);
    writer.writeInt32(static_cast<std::int32_t>(record.skill));
    writer.writeInt32(record.level);
    writer.writeInt32(record.exp);
    writer.writeInt32(record.power);
    writer.writeInt32(record.skillLevel);
}

CharaRecord SaveImage::readCharaRecord(BinaryReader& reader) {
    // Starts from the defaults, so prevExp, which the image lacks, keeps its initial value. The
    // enum casts below take the stored number without a range check.
    CharaRecord record;
    record.id = static_cast<RumbletID>(reader.readInt32());
    record.family = static_cast<FamilyID>(reader.readInt32());
    record.size = static_cast<BallSize>(reader.readInt32());
    record.angle = static_cast<ShotAngle>(reader.readInt32());
    record.initialPower = reader.readInt32();
    record.extraParam = reader.readInt32();
    record.skill = static_cast<SkillID>(reader.readInt32());
    record.level = reader.readInt32();
    record.exp = reader.readInt32();
    record.power = reader.readInt32();
    record.skillLevel = reader.readInt32();
    return record;
}

std::vector<std::uint8_t> SaveImage::write(const ScoreData& r) {
    BinaryWriter w;
    w.writeInt32(cVersion);
    w.writeUInt64(r.mProgress);
    if (r.mMembers) {
        writeSlots(w, *r.mMembers);
    } else {
        // No count precedes the members, so a missing table must still yield one false flag per
        // slot or every later field would shift.
        for (int i = 0; i < ScoreData::cMemberNum; ++i) w.writeBool(false);
    }
    // Writes the full table size each time; the count lets read() also accept images with fewer
    // owned slots.
    w.writeInt32(ScoreData::cOwnedNum);
    writeSlots(w, orDefault(r.mOwned));
    w.writeInt32(r.mStardrop);
    w.writeInt32(r.mPowerDrink);
    w.writeInt32(r.mSkillDrink);
    w.writeInt32(static_cast<std::int32_t>(r.mTreeType1));
    w.writeInt32(static_cast<std::int32_t>(r.mTreeType2));
    w.writeFloat64(r.mTreePlantTime1);
    w.writeFloat64(r.mTreePlantTime2);
    w.writeInt32(r.mBingoLevel);
    writeBools(w, orDefault(r.mBingoList));
    writeInt32s(w, orDefault(r.mBingoScore));
    writeInt32s(w, orDefault(r.mBingoType));
    w.writeInt32(r.mMoney);
    w.writeInt32(r.mGameScore);
    w.writeInt32(r.mTotalScore);
    w.writeInt32(r.mSavedStamina);
    w.writeInt32(r.mTotalFruits);
    w.writeInt32(r.mTotalStage);
    writeInt32s(w, orDefault(r.mSavedStaminaFruits));
    w.writeInt32(r.mHowHelpUsed);
    w.writeInt32(r.mBingoDate);
    w.writeInt32(r.mReservedInt0);
    const std::vector<std::int32_t>& routes = orDefault(r.mCurrentRoutes);
    // The route list varies in length, so its count goes first for read() to size the vector.
    w.writeInt32(static_cast<std::int32_t>(routes.size()));
    writeInt32s(w, routes);
    writeBools(w, orDefault(r.mClearedStages));
    writeBools(w, orDefault(r.mFlaggedStages));
    w.writeInt32(r.mBGMVolume);
    w.writeInt32(r.mSEVolume);
    w.writeInt32(r.mShadowCut);
    w.writeBool(r.mVibration);
    w.writeFloat64(r.mHowTimer);
    w.writeInt32(static_cast<std::int32_t>(r.mLanguage));
    w.writeInt32(r.mUniqID);
    w.writeInt32(r.mDateID);
    w.writeInt32(r.mHighScore);
    writeInt32s(w, orDefault(r.mScoreBoard));
    w.writeInt32(r.mReservedInt1);
    w.writeUInt64(r.mShopFlags);
    w.writeUInt64(r.mDecorFlags);
    const auto& achieveScore = orDefault(r.mAchieveScore);
    const auto& achieveClass = orDefault(r.mAchieveClass);
    // Score and class alternate entry by entry, so two writeInt32s calls would give a different
    // layout. The loop runs on the score table's size and needs a class for each score.
    for (std::size_t i = 0; i < achieveScore.size(); ++i) {
        w.writeInt32(achieveScore[i]);
        w.writeInt32(achieveClass[i]);
    }
    w.writeFloat32(r.mTotalDistance);
    w.writeInt32(r.mEventID);
    for (std::int16_t items : r.mEventItems) w.writeInt16(items);
    w.writeInt32(r.mEventStamina);
    w.writeFloat64(r.mEventStaminaTime);
    w.writeInt32(r.mEventProgress);
    w.writeInt16(r.mSkillDownDrink);
    w.writeInt16(r.mRetryBell);
    writeInt32s(w, orDefault(r.mDecorations));
    w.writeBool(r.mOldShootStyle);
    w.writeBool(r.mReservedConf00);
    w.writeBool(r.mReservedConf01);
    w.writeBool(r.mReservedConf02);
    w.writeInt32(r.mMoondust);
    w.writeInt32(r.mMoondustCount);
    w.writeInt32(r.mFlaggedEnds);
    w.writeInt32(r.mMoondustSP);
    // The last of these lands eight bytes from the end, where SaveChecksum puts its CRC, so a
    // value kept there is overwritten when the image is stamped.
    writeInt32s(w, r.mReservedData);
    // Hashes the record's fields, not the bytes, which lets read() repeat the calculation on what
    // it parsed.
    w.writeInt32(DataHash::of(r));
    return w.take();
}

ImageCheck SaveImage::read(std::span<const std::uint8_t> bytes, ScoreData& r, std::size_t* length) {
    BinaryReader in(bytes);
    r.mVersion = in.readInt32();
    // Tested before the version is compared, so an image under four bytes reports Malformed rather
    // than BadVersion.
    if (in.failed()) return ImageCheck::Malformed;
    if (r.mVersion != cVersion) return ImageCheck::BadVersion;
    r.mProgress = in.readUInt64();

    // The two slot tables are replaced by new ones, while the other shared arrays are filled in
    // place through their pointers, so `r` must already hold those.
    r.mMembers = std::make_shared<ScoreData::MemberSlots>();
    for (std::optional<CharaRecord>& slot : *r.mMembers) {
        if (in.readBool()) slot = readCharaRecord(in);
    }
    // Slots past a short count stay empty; a count above the table is damage.
    const std::int32_t owned = in.readInt32();
    // The upper bound keeps the loop below inside the slot table: a count of 102 passes and 103 is
    // refused.
    if (in.failed() || owned < 0 || owned > ScoreData::cOwnedNum) return ImageCheck::Malformed;
    r.mOwned = std::make_shared<ScoreData::OwnedSlots>();
    for (std::int32_t i = 0; i < owned; ++i) {
        if (in.readBool()) (*r.mOwned)[std::size_t(i)] = readCharaRecord(in);
    }

    // Failures from here on are not tested field by field; the check at the route count catches
    // them.
    r.mStardrop = in.readInt32();
    r.mPowerDrink = in.readInt32();
    r.mSkillDrink = in.readInt32();
    r.mTreeType1 = static_cast<FruitKind>(in.readInt32());
    r.mTreeType2 = static_cast<FruitKind>(in.readInt32());
    r.mTreePlantTime1 = in.readFloat64();
    r.mTreePlantTime2 = in.readFloat64();
    r.mBingoLevel = in.readInt32();
    readBools(in, *r.mBingoList);
    readInt32s(in, *r.mBingoScore);
    readInt32s(in, *r.mBingoType);
    r.mMoney = in.readInt32();
    r.mGameScore = in.readInt32();
    r.mTotalScore = in.readInt32();
    r.mSavedStamina = in.readInt32();
    r.mTotalFruits = in.readInt32();
    r.mTotalStage = in.readInt32();
    readInt32s(in, *r.mSavedStaminaFruits);
    r.mHowHelpUsed = in.readInt32();
    r.mBingoDate = in.readInt32();
    r.mReservedInt0 = in.readInt32();

    // Checked against what is left so a huge count cannot reserve memory.
    const std::int32_t routes = in.readInt32();
    // Each route takes four bytes, so 40 bytes left allow at most 10 routes; a count of 11 is
    // refused before the vector grows.
    if (in.failed() || routes < 0 || std::size_t(routes) > in.remaining() / 4) return ImageCheck::Malformed;
    r.mCurrentRoutes->assign(std::size_t(routes), 0);
    readInt32s(in, *r.mCurrentRoutes);

    readBools(in, *r.mClearedStages);
    readBools(in, *r.mFlaggedStages);
    r.mBGMVolume = in.readInt32();
    r.mSEVolume = in.readInt32();
    r.mShadowCut = in.readInt32();
    r.mVibration = in.readBool();
    r.mHowTimer = in.readFloat64();
    r.mLanguage = static_cast<GameLanguage>(in.readInt32());
    r.mUniqID = in.readInt32();
    r.mDateID = in.readInt32();
    r.mHighScore = in.readInt32();
    readInt32s(in, *r.mScoreBoard);
    r.mReservedInt1 = in.readInt32();
    r.mShopFlags = in.readUInt64();
    r.mDecorFlags = in.readUInt64();
    // Same alternation as in write(): score, then class.
    for (std::size_t i = 0; i < r.mAchieveScore->size(); ++i) {
        (*r.mAchieveScore)[i] = in.readInt32();
        (*r.mAchieveClass)[i] = in.readInt32();
    }
    r.mTotalDistance = in.readFloat32();
    r.mEventID = in.readInt32();
    for (std::int16_t& items : r.mEventItems) items = in.readInt16();
    r.mEventStamina = in.readInt32();
    r.mEventStaminaTime = in.readFloat64();
    r.mEventProgress = in.readInt32();
    r.mSkillDownDrink = in.readInt16();
    r.mRetryBell = in.readInt16();
    readInt32s(in, *r.mDecorations);
    r.mOldShootStyle = in.readBool();
    r.mReservedConf00 = in.readBool();
    r.mReservedConf01 = in.readBool();
    r.mReservedConf02 = in.readBool();
    r.mMoondust = in.readInt32();
    r.mMoondustCount = in.readInt32();
    r.mFlaggedEnds = in.readInt32();
    r.mMoondustSP = in.readInt32();
    readInt32s(in, r.mReservedData);

    const std::int32_t storedHash = in.readInt32();
    // Catches a short read anywhere after the route count, so the hash is compared only for a
    // fully read image.
    if (in.failed()) return ImageCheck::Malformed;
    // With 5000 bytes given and 12 left over, the length is 4988. It is set even when the hash
    // comparison then fails.
    if (length) *length = bytes.size() - in.remaining();
    return storedHash == DataHash::of(r) ? ImageCheck::Passed : ImageCheck::BadHash;
}

}  // namespace tw
