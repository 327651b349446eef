/*
 * Holds the working copy of the player's progress and moves it to and from the saved record. awake
 * loads the record and sets the message language; start then loads the scripts and character data,
 * makes sure there are members, applies the settings and signs in to the game services. LoadData
 * and SaveData copy between this object and SaveDataManager::mScoreData field by field, while
 * arrays behind shared pointers are shared by both sides. Making the unique id or setting progress
 * or shop bits saves at once.
 */
#include "stage/sequence_data.h"

#include "ball/rumblet_manager.h"
#include "engine/audio/audio_kit.h"
#include "engine/base/local_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene_manager.h"
#include "screens/language.h"
#include "screens/ui_messages.h"
#include "stage/save_data_manager.h"
#include "stage/scenario_player.h"
#include "stage/stage_module.h"

#include <algorithm>
#include <cassert>
#include <cinttypes>
#include <cstdio>

namespace tw {
namespace {

constexpr int cTargetFrameRate = 60;

// The message table knows the same languages in the same order; a value
// from a damaged file reads as English.
Language messageLanguage(GameLanguage language) {
    const int value = static_cast<int>(language);
    if (value < 0 || value >= static_cast<int>(engine::enumCount<Language>())) return Language::EN;
    return static_cast<Language>(value);
}

// Keeps the low 16 bits, so a number outside the int16 range wraps instead of being clamped: 40000
// becomes -25536.
std::int16_t low16(std::int32_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

}  // namespace

// The instance belongs to the current engine's StageModule rather than to a static here. The
// assert is gone in builds with NDEBUG, so callers must make sure that an engine is current.
SequenceData& SequenceData::GetInstance() {
    engine::Engine* current = engine::Engine::current();
    assert(current && "SequenceData::GetInstance needs an engine");
    return current->get<StageModule>().progress();
}

void SequenceData::awake() {
    engine::Time::setTargetFrameRate(cTargetFrameRate);
    // Has to come first: the language set below is taken from the loaded record.
    LoadData(false);
    // The scene's own start hooks run before this object's and show texts.
    UIMessages::setLanguage(messageLanguage(mLanguage));
    checkNewDay();
}

void SequenceData::start() {
    ScenarioPlayer::loadScenarioData();
    RumbletManager::LoadCharaData();
    setUpMembers();
    // Without any decoration flag, whatever the slots hold is cleared; the array is shared with
    // the record, so the change shows there too.
    if (mDecorFlags == 0) mDecorations->fill(DecorID::Invalid);
    // Runs after setUpMembers because a new game changes mShadowCut, which is applied here.
    adjustConfig();
    (*mAchieveScore)[cOwnedCountAchievement] = countOwned();
    // Progress saved for another event does not carry over to the current one. Item 0 is kept, and
    // the record receives the cleared numbers at the next SaveData.
    if (mEventID != cCurrentEventID) {
        mEventID = cCurrentEventID;
        mEventItems[1] = 0;
        mEventProgress = 0;
        mEventStamina = 0;
        mEventStaminaTime = 0;
    }
    // The stand-in client is the only social platform, so configuring it is
    // what activates it. The sign-in result is not needed: every use asks
    // isAuthenticated first.
    engine::GameServices::configure({.savedGames = true});
    engine::GameServices::authenticate(nullptr);
}

// A member array without a single member (a damaged file) is a new game
// too; and an empty slot 0 gets Pip, owned or new.
void SequenceData::setUpMembers() {
    const bool anyMember =
        mMembers && std::any_of(mMembers->begin(), mMembers->end(), [](const auto& slot) { return slot.has_value(); });
    // Also covers a null array, so the code below and logStartUp can dereference mMembers.
    if (!anyMember) {
        startNewGame();
        logStartUp(true);
        return;
    }
    std::optional<CharaRecord>& first = (*mMembers)[0];
    if (!first) {
        if (isOwned(RumbletID::Pip)) first = (*mOwned)[static_cast<std::size_t>(RumbletID::Pip)];
        else addNewMember(RumbletID::Pip);
    }
    // Continuing costs one stamina but leaves at least 1: a saved 5 starts at 4, a saved 1 or 0 at
    // 1. The saved number itself is not changed.
    mStamina = std::max(mSavedStamina - 1, 1);
    logStartUp(false);
}

void SequenceData::startNewGame() {
    mMembers = std::make_shared<ScoreData::MemberSlots>();
    for (const RumbletID id : {RumbletID::Pip, RumbletID::Usa, RumbletID::Tora}) {
        // Asked before addNewMember, since afterwards a character just added could not be told
        // from one owned before.
        const bool wasOwned = isOwned(id);
        CharaRecord* owned = addNewMember(id);
        // Owned already (a damaged file without members): addNewMember
        // leaves the slots alone, but the starting members still start.
        if (wasOwned && owned) joinFirstFreeSlot(*owned);
    }
    mShadowCut = 1;
    SaveData();
    // A new game starts with the full saved stamina, without the one taken off when continuing.
    mStamina = mSavedStamina;
}

void SequenceData::logStartUp(bool newGame) const {
    std::string members;
    for (const std::optional<CharaRecord>& slot : *mMembers) {
        if (!slot) continue;
        if (!members.empty()) members += ",";
        const std::string_view name = enumName(slot->id);
        // An id without an enumerator name is logged as its number.
        members += name.empty() ? std::to_string(static_cast<int>(slot->id)) : std::string(name);
    }
    // A 64-bit number needs at most 16 hex digits and a terminator, so it fits without being cut.
    char progress[24];
    std::snprintf(progress, sizeof progress, "%" PRIx64, mProgress);
    engine::Log::info(std::string("[SequenceData] ") + (newGame ? "new game" : "continued") + ": members " + members +
                      ", stamina " + std::to_string(mStamina) + ", money " + std::to_string(mMoney) +
                      ", moondust " + std::to_string(mMoondust + mMoondustSP) + ", high score " +
                      std::to_string(mHighScore) + ", progress 0x" + progress);
}

void SequenceData::LoadData(bool skipFile) {
    // With skipFile the record is taken as it stands in memory, without reading the file again.
    if (!skipFile) SaveDataManager::Load(false);
    const ScoreData& r = SaveDataManager::mScoreData;
    mLanguage = r.mLanguage;
    mProgress = r.mProgress;
    // Copies the pointer, not the array: changes made through either side are seen by both.
    mMembers = r.mMembers;
    mOwned = r.mOwned;
    mStardrop = r.mStardrop;
    mPowerDrink = r.mPowerDrink;
    mSkillDrink = r.mSkillDrink;
    mTreeType1 = r.mTreeType1;
    mTreeType2 = r.mTreeType2;
    mTreePlantTime1 = r.mTreePlantTime1;
    mTreePlantTime2 = r.mTreePlantTime2;
    mHowTimer = r.mHowTimer;
    mBingoLevel = r.mBingoLevel;
    mBingoList = r.mBingoList;
    mBingoScore = r.mBingoScore;
    mBingoType = r.mBingoType;
    mMoney = r.mMoney;
    mMoondust = r.mMoondust;
    mMoondustSP = r.mMoondustSP;
    mGameScore = r.mGameScore;
    mTotalScore = r.mTotalScore;
    mSavedStamina = r.mSavedStamina;
    mTotalFruits = r.mTotalFruits;
    mTotalStage = r.mTotalStage;
    mSavedStaminaFruits = r.mSavedStaminaFruits;
    mHowHelpUsed = r.mHowHelpUsed;
    mBingoDate = r.mBingoDate;
    mMoondustCount = r.mMoondustCount;
    mHighScore = r.mHighScore;
    mScoreBoard = r.mScoreBoard;
    mAchieveScore = r.mAchieveScore;
    mAchieveClass = r.mAchieveClass;
    mTotalDistance = r.mTotalDistance;
    mBGMVolume = r.mBGMVolume;
    mSEVolume = r.mSEVolume;
    mShadowCut = r.mShadowCut;
    mOldShootStyle = r.mOldShootStyle;
    mReservedConf00 = r.mReservedConf00;
    mReservedConf01 = r.mReservedConf01;
    mReservedConf02 = r.mReservedConf02;
    mVibration = r.mVibration;
    mUniqID = r.mUniqID;
    mDateID = r.mDateID;
    mReservedInt1 = r.mReservedInt1;
    mEventID = r.mEventID;
    mEventItems = {r.mEventItems[0], r.mEventItems[1]};
    mEventStamina = r.mEventStamina;
    mEventStaminaTime = r.mEventStaminaTime;
    mEventProgress = r.mEventProgress;
    mSkillDownDrink = r.mSkillDownDrink;
    mRetryBell = r.mRetryBell;
    mShopFlags = r.mShopFlags;
    mDecorFlags = r.mDecorFlags;
    mDecorations = r.mDecorations;
}

bool SequenceData::SaveData() {
    // A field kept in both places needs a line here and one in LoadData; with one of them missing
    // it is either not saved or not restored. Record fields that neither function copies, such as
    // mCurrentRoutes and mClearedStages, stay as the record has them.
    ScoreData& r = SaveDataManager::mScoreData;
    r.mLanguage = mLanguage;
    r.mProgress = mProgress;
    r.mMembers = mMembers;
    r.mOwned = mOwned;
    r.mStardrop = mStardrop;
    r.mPowerDrink = mPowerDrink;
    r.mSkillDrink = mSkillDrink;
    r.mTreeType1 = mTreeType1;
    r.mTreeType2 = mTreeType2;
    r.mTreePlantTime1 = mTreePlantTime1;
    r.mTreePlantTime2 = mTreePlantTime2;
    r.mHowTimer = mHowTimer;
    r.mBingoLevel = mBingoLevel;
    r.mBingoList = mBingoList;
    r.mBingoScore = mBingoScore;
    r.mBingoType = mBingoType;
    r.mMoney = mMoney;
    r.mMoondust = mMoondust;
    r.mMoondustSP = mMoondustSP;
    r.mGameScore = mGameScore;
    r.mTotalScore = mTotalScore;
    r.mSavedStamina = mSavedStamina;
    r.mTotalFruits = mTotalFruits;
    r.mTotalStage = mTotalStage;
    r.mSavedStaminaFruits = mSavedStaminaFruits;
    r.mHowHelpUsed = mHowHelpUsed;
    r.mBingoDate = mBingoDate;
    r.mMoondustCount = mMoondustCount;
    r.mHighScore = mHighScore;
    r.mScoreBoard = mScoreBoard;
    r.mAchieveScore = mAchieveScore;
    r.mAchieveClass = mAchieveClass;
    r.mTotalDistance = mTotalDistance;
    r.mBGMVolume = mBGMVolume;
    r.mSEVolume = mSEVolume;
    r.mShadowCut = mShadowCut;
    r.mOldShootStyle = mOldShootStyle;
    r.mReservedConf00 = mReservedConf00;
    r.mReservedConf01 = mReservedConf01;
    r.mReservedConf02 = mReservedConf02;
    r.mVibration = mVibration;
    r.mUniqID = mUniqID;
    r.mDateID = mDateID;
    r.mReservedInt1 = mReservedInt1;
    r.mEventID = mEventID;
    // The record stores these as 16-bit numbers, so larger ones wrap as described at low16.
    r.mEventItems = {low16(mEventItems[0]), low16(mEventItems[1])};
    r.mEventStamina = mEventStamina;
    r.mEventStaminaTime = mEventStaminaTime;
    r.mEventProgress = mEventProgress;
    r.mSkillDownDrink = low16(mSkillDownDrink);
    r.mRetryBell = low16(mRetryBell);
    r.mShopFlags = mShopFlags;
    r.mDecorFlags = mDecorFlags;
    r.mDecorations = mDecorations;

    const engine::Result<std::vector<std::uint8_t>> saved = SaveDataManager::Save(false);
    if (saved) engine::Log::info("[SequenceData] progress saved");
    else engine::Log::warning("[SequenceData] SaveData: the save file was not written (" + saved.error() +
                              "); the progress stays in memory");
    // The image is whole in memory even when the file failed, so the cloud
    // copy still follows it.
    backupAfterSave();
    // Tells whether the save file was written and says nothing about the cloud copy.
    return saved.ok();
}

void SequenceData::adjustConfig() {
    engine::QualitySettings& quality = module<engine::RenderModule>().quality();
    // Setting 2 turns shadows off and leaves resolution and distance as they were; 1 is the
    // cheaper and 0 the finer shadow. Any other number changes nothing.
    switch (mShadowCut) {
    case 2: quality.setShadows(engine::ShadowMode::Off); break;
    case 1:
        quality.setShadowResolution(engine::ShadowResolution::Low);
        quality.setShadowDistance(40.0f);
        quality.setShadows(engine::ShadowMode::HardOnly);
        break;
    case 0:
        quality.setShadowResolution(engine::ShadowResolution::VeryHigh);
        quality.setShadowDistance(70.0f);
        quality.setShadows(engine::ShadowMode::HardOnly);
        break;
    default: break;
    }
    engine::AudioCategories& categories = module<engine::AudioModule>().kit().categories();
    // The stored volumes act as switches: any positive number plays at full volume, and 0 or less
    // is silent.
    categories.setVolume("BGM", mBGMVolume > 0 ? 1.0f : 0.0f);
    categories.setVolume("SE", mSEVolume > 0 ? 1.0f : 0.0f);
}

std::string SequenceData::getUniqueID() {
    // The date part marks whether the id exists, because the random part may itself come out as 0.
    if (mDateID == 0) {
        // The hash code of a random 128-bit GUID: its four 32-bit words xor'ed.
        std::uint32_t hash = 0;
        for (int word = 0; word < 4; ++word) hash ^= engine::Random::bits32();
        mUniqID = static_cast<std::int32_t>(hash);
        // Seconds wrap into int32 rather than overflow after 2038; 0 means
        // "not made", so a reading that wraps to 0 is taken as 1.
        mDateID = engine::wrappingToInt(engine::LocalClock::nowSeconds());
        if (mDateID == 0) mDateID = 1;
        // Saved at once so that later launches return the same id.
        SaveData();
    }
    // Joined without a separator, and a negative first part keeps its sign: -5 and 1700000000 give
    // "-51700000000".
    return std::to_string(mUniqID) + std::to_string(mDateID);
}

void SequenceData::setProgress(std::uint64_t bits) {
    // Bits can be added this way but not cleared: 0101 with 0010 gives 0111.
    mProgress |= bits;
    SaveData();
}

void SequenceData::checkAndSaveProgress(std::uint64_t bits) {
    // Spares a write of the save file when isProgress already reports the bits.
    if (isProgress(bits)) return;
    setProgress(bits);
}

void SequenceData::setShopFlag(std::uint64_t bits) {
    // Adds bits as setProgress does, and saves even when they were already set.
    mShopFlags |= bits;
    SaveData();
}

}  // namespace tw
