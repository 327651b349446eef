#pragma once

#include "ball/chara_record.h"
#include "ball/decor_id.h"
#include "ball/fruit_kind.h"
#include "ball/rumblet_id.h"
#include "stage/game_language.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

// Everything kept from one launch to the next. The arrays and the route list
// are shared: the progress store and the stage map hold the same objects, so
// their changes are already here when the record is saved, and a holder keeps
// its array alive when the record is replaced (it then re-takes the new one).
// Move-only, so no copy aliases another record's arrays by accident.
class ScoreData {
public:
    static constexpr int cMemberNum = 5;
    static constexpr int cOwnedNum = static_cast<int>(RumbletID::Max);  // slot i holds RumbletID i
    static constexpr int cBingoCellNum = 9;
    static constexpr int cBingoScoreNum = 50;
    static constexpr int cStaminaFruitNum = 5;
    static constexpr int cScoreBoardNum = 20;
    static constexpr int cAchieveNum = 7;
    static constexpr int cStageNum = 10000;  // flags per stage number 0..9999
    static constexpr int cReservedDataNum = 37;

    // An empty slot is an absent record.
    using MemberSlots = std::array<std::optional<CharaRecord>, cMemberNum>;
    using OwnedSlots = std::array<std::optional<CharaRecord>, cOwnedNum>;
    using StageFlags = std::array<bool, cStageNum>;

    ScoreData() = default;
    ScoreData(ScoreData&&) = default;
    ScoreData& operator=(ScoreData&&) = default;
    ScoreData(const ScoreData&) = delete;
    ScoreData& operator=(const ScoreData&) = delete;

    std::int32_t mVersion = 0;
    std::uint64_t mProgress = 0;
    std::shared_ptr<MemberSlots> mMembers;  // none until a game is set up
    std::shared_ptr<OwnedSlots> mOwned = std::make_shared<OwnedSlots>();
    std::int32_t mStardrop = 0;
    std::int32_t mPowerDrink = 0;
    std::int32_t mSkillDrink = 0;
    FruitKind mTreeType1 = FruitKind::Invalid;
    FruitKind mTreeType2 = FruitKind::Invalid;
    double mTreePlantTime1 = 0;  // seconds since 1970 on the local clock
    double mTreePlantTime2 = 0;
    std::int32_t mBingoLevel = 0;
    std::shared_ptr<std::array<bool, cBingoCellNum>> mBingoList = std::make_shared<std::array<bool, cBingoCellNum>>();
    std::shared_ptr<std::array<std::int32_t, cBingoScoreNum>> mBingoScore =
        std::make_shared<std::array<std::int32_t, cBingoScoreNum>>();
    std::shared_ptr<std::array<std::int32_t, cBingoCellNum>> mBingoType =
        std::make_shared<std::array<std::int32_t, cBingoCellNum>>();
    std::int32_t mMoney = 0;
    std::int32_t mMoondust = 0;
    std::int32_t mMoondustSP = 0;
    std::int32_t mGameScore = 0;
    std::int32_t mTotalScore = 0;
    std::int32_t mSavedStamina = 5;
    std::int32_t mTotalFruits = 0;
    std::int32_t mTotalStage = 0;
    std::shared_ptr<std::array<FruitKind, cStaminaFruitNum>> mSavedStaminaFruits =
        std::make_shared<std::array<FruitKind, cStaminaFruitNum>>();
    std::int32_t mHowHelpUsed = 0;
    std::int32_t mBingoDate = 0;  // yyyymmdd
    std::int32_t mMoondustCount = 0;
    std::int32_t mReservedInt0 = 0;
    std::int32_t mHighScore = 0;
    std::shared_ptr<std::array<std::int32_t, cScoreBoardNum>> mScoreBoard =
        std::make_shared<std::array<std::int32_t, cScoreBoardNum>>();
    std::shared_ptr<std::array<std::int32_t, cAchieveNum>> mAchieveScore =
        std::make_shared<std::array<std::int32_t, cAchieveNum>>();
    std::shared_ptr<std::array<std::int32_t, cAchieveNum>> mAchieveClass =
        std::make_shared<std::array<std::int32_t, cAchieveNum>>();
    float mTotalDistance = 0;
    std::shared_ptr<std::vector<std::int32_t>> mCurrentRoutes = std::make_shared<std::vector<std::int32_t>>();
    std::shared_ptr<StageFlags> mClearedStages = std::make_shared<StageFlags>();
    std::shared_ptr<StageFlags> mFlaggedStages = std::make_shared<StageFlags>();
    std::int32_t mFlaggedEnds = 0;
    std::int32_t mBGMVolume = 1;
    std::int32_t mSEVolume = 1;
    std::int32_t mShadowCut = 0;
    bool mOldShootStyle = false;
    bool mReservedConf00 = false;
    bool mReservedConf01 = false;
    bool mReservedConf02 = false;
    bool mVibration = true;
    double mHowTimer = 0;  // same clock as the tree times
    GameLanguage mLanguage = GameLanguage::JP;
    std::int32_t mUniqID = 0;
    std::int32_t mDateID = 0;  // whole seconds, same clock; 0 until made
    std::int32_t mReservedInt1 = 0;
    std::uint64_t mShopFlags = 0;
    std::uint64_t mDecorFlags = 0;
    std::int32_t mEventID = 0;
    std::array<std::int16_t, 2> mEventItems{};
    std::int32_t mEventStamina = 0;
    double mEventStaminaTime = 0;
    std::int32_t mEventProgress = 0;
    std::int16_t mSkillDownDrink = 0;
    std::int16_t mRetryBell = 0;
    std::shared_ptr<std::array<DecorID, cMemberNum>> mDecorations =
        std::make_shared<std::array<DecorID, cMemberNum>>();
    std::array<std::int32_t, cReservedDataNum> mReservedData{};

    // After a load: clamps every stored record (CharaRecord::clampToRanges)
    // and reads an unknown language as EN. Returns how many values changed.
    int clampLoadedValues();
};

}  // namespace tw
