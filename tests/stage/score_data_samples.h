/*
 * Builds ScoreData records whose contents follow from fixed formulas, so a caller can make the
 * same record twice and compare. One builder fills the fields with differing values to expose a
 * field that is lost or swapped, another fills the member and owner tables completely, and both
 * take their characters from chara.
 */
#pragma once

#include "stage/score_data.h"

#include <cstdint>

// Records for tests, the benchmark and the fuzzer. Header-only and free of
// GoogleTest so all three can use it.
namespace tw::samples {

// Growth within range, so a load keeps every value as it is.
inline CharaRecord chara(int id, int seed) {
    // The seed must not be negative, or the remainders below would leave their ranges. As an
    // example, chara(8, 2) has family 8, size 2, level 3, exp 74 and power 7.
    CharaRecord record;
    record.id = static_cast<RumbletID>(id);
    record.family = static_cast<FamilyID>(id % 29);
    record.size = static_cast<BallSize>(seed % 3);
    record.angle = static_cast<ShotAngle>(seed % 4);
    record.initialPower = 1 + seed % 7;
    record.extraParam = 100 + seed;
    record.skill = static_cast<SkillID>(1000 + seed % 48);
    record.level = 1 + seed % 20;
    // The remainder keeps exp below 10000: seed 101 gives 3737 and so wraps nothing, while seed
    // 300 gives 11100 and becomes 1100.
    record.exp = (seed * 37) % 10000;
    record.power = 1 + (seed * 3) % 20;
    record.skillLevel = 1 + seed % 3;
    return record;
}

// Every field set to a value of its own, members in slots 0 and 3, owned
// characters 0, 8 and 70, three route entries.
inline ScoreData distinctScoreData() {
    ScoreData r;
    // All eight bytes differ, so a cut or a wrong byte order changes the value.
    r.mProgress = 0x0102030405060708ull;
    // The member table is created here, whereas the other tables are written in place through the
    // pointers that ScoreData already holds.
    r.mMembers = std::make_shared<ScoreData::MemberSlots>();
    (*r.mMembers)[0] = chara(0, 1);
    (*r.mMembers)[3] = chara(8, 2);
    (*r.mOwned)[0] = chara(0, 3);
    (*r.mOwned)[8] = chara(8, 4);
    (*r.mOwned)[70] = chara(70, 5);
    r.mStardrop = 11;
    r.mPowerDrink = 12;
    r.mSkillDrink = 13;
    r.mTreeType1 = FruitKind::Pear;
    r.mTreeType2 = FruitKind::Mikan;
    // The fractions used for the times, such as 0.25 and 0.125, are exact in binary, so the values
    // can be compared for equality after a round trip.
    r.mTreePlantTime1 = 1.7e9 + 0.25;
    r.mTreePlantTime2 = 1.7e9 + 0.5;
    r.mBingoLevel = 14;
    (*r.mBingoList)[4] = true;
    // Each table counts from a base of its own, here 1000 and later 2000, 3000 and 4000, so
    // mixed-up tables show at once.
    for (int i = 0; i < ScoreData::cBingoScoreNum; ++i) (*r.mBingoScore)[std::size_t(i)] = 1000 + i;
    for (int i = 0; i < ScoreData::cBingoCellNum; ++i) (*r.mBingoType)[std::size_t(i)] = 40 - i;
    r.mMoney = 15;
    r.mMoondust = 16;
    r.mMoondustSP = 17;
    r.mGameScore = 18;
    r.mTotalScore = 19;
    r.mSavedStamina = 3;
    r.mTotalFruits = 20;
    r.mTotalStage = 21;
    (*r.mSavedStaminaFruits) = {FruitKind::Banana, FruitKind::Star, FruitKind::Apple, FruitKind::Cherry,
                                FruitKind::Invalid};
    r.mHowHelpUsed = 22;
    r.mBingoDate = 20240229;
    r.mMoondustCount = 23;
    r.mReservedInt0 = 24;
    r.mHighScore = 25;
    for (int i = 0; i < ScoreData::cScoreBoardNum; ++i) (*r.mScoreBoard)[std::size_t(i)] = 2000 + i;
    for (int i = 0; i < ScoreData::cAchieveNum; ++i) {
        (*r.mAchieveScore)[std::size_t(i)] = 3000 + i;
        (*r.mAchieveClass)[std::size_t(i)] = 1 + i;
    }
    r.mTotalDistance = 1234.5f;
    *r.mCurrentRoutes = {1, 7, 12};
    (*r.mClearedStages)[1] = true;
    (*r.mClearedStages)[9999] = true;
    (*r.mFlaggedStages)[7] = true;
    r.mFlaggedEnds = 26;
    r.mBGMVolume = 0;
    r.mSEVolume = 2;
    r.mShadowCut = 2;
    r.mOldShootStyle = true;
    r.mReservedConf01 = true;
    r.mVibration = false;
    r.mHowTimer = 1.7e9 + 0.75;
    r.mLanguage = GameLanguage::FR;
    // Negative numbers here and in some later fields catch a loss of the sign.
    r.mUniqID = -27;
    r.mDateID = 28;
    r.mReservedInt1 = 29;
    // The top bit of the 64 is set together with a low one, so a narrower type or a double would
    // not keep the value.
    r.mShopFlags = 0x8000000000000010ull;
    r.mDecorFlags = 0x20;
    r.mEventID = 30;
    r.mEventItems = {-31, 32};
    r.mEventStamina = 33;
    r.mEventStaminaTime = 1.7e9 + 0.125;
    r.mEventProgress = 34;
    r.mSkillDownDrink = 35;
    r.mRetryBell = -36;
    (*r.mDecorations) = {DecorID::Invalid, DecorID::Hat_Crown, DecorID::EvilWing, DecorID::Hat_Academy,
                         DecorID::Hat_FlowerClown};
    for (int i = 0; i < ScoreData::cReservedDataNum; ++i) r.mReservedData[std::size_t(i)] = 4000 + i;
    return r;
}

// The largest image play makes: five members, all 102 characters owned.
inline ScoreData fullScoreData(int routeLength) {
    ScoreData r;
    r.mProgress = 0xFFFF;
    r.mMembers = std::make_shared<ScoreData::MemberSlots>();
    // The index serves as both id and seed, so member i and owned character i carry the same
    // values.
    for (int i = 0; i < ScoreData::cMemberNum; ++i) (*r.mMembers)[std::size_t(i)] = chara(i, i);
    for (int i = 0; i < ScoreData::cOwnedNum; ++i) (*r.mOwned)[std::size_t(i)] = chara(i, i);
    // A length of 3 adds 1, 2 and 3; a length of 0 adds nothing.
    for (int i = 0; i < routeLength; ++i) r.mCurrentRoutes->push_back(1 + i);
    return r;
}

}  // namespace tw::samples
