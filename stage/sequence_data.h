#pragma once

#include "ball/chara_record.h"
#include "ball/decor_id.h"
#include "ball/fruit_kind.h"
#include "ball/rumblet_id.h"
#include "engine/base/ref.h"
#include "engine/platform/game_services.h"
#include "engine/scene/component.h"
#include "stage/bingo_type.h"
#include "stage/cloud_backup.h"
#include "stage/currency_caps.h"
#include "stage/game_language.h"
#include "stage/score_data.h"
#include "stage/stage_scoring.h"
#include "stage/stamina_stack.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioKit;
class QualitySettings;
class SceneManager;
}  // namespace engine

namespace tw {

// The player's progress while the game runs, on the object "_SequenceData"
// that GetInstance makes on first use and keeps across scene changes.
// SaveData copies the fields into SaveDataManager::mScoreData and writes the
// file; LoadData copies them back. The shared arrays are the record's own
// objects between loads, so a change through the store is already in the
// record. Fields are public: the scoring, stamina, member and currency rules
// of the store and the stage map read and change them.
class SequenceData : public engine::Component {
public:
    template <class T, int N>
    using Shared = std::shared_ptr<std::array<T, N>>;

    static constexpr const char* cObjectName = "_SequenceData";
    static constexpr const char* cSaveName = "Tiddlewhirl_savedata";

    static constexpr int cMaxMembers = ScoreData::cMemberNum;
    static constexpr int cMaxOwned = ScoreData::cOwnedNum;
    static constexpr int cMaxStamina = StaminaStack::cMaxStamina;
    static constexpr int cMaxMoney = CurrencyCaps::cMaxMoney;
    static constexpr int cMaxMoondust = CurrencyCaps::cMaxMoondust;
    static constexpr int cMaxDrink = CurrencyCaps::cMaxDrink;
    static constexpr int cScoreCandy = StageScoring::cScoreCandy;
    static constexpr int cScoreFruit = StageScoring::cScoreFruit;
    static constexpr int cScoreStar = StageScoring::cScoreStar;
    static constexpr float cHIOBonus = StageScoring::cHIOBonus;
    static constexpr float c2ShotBonus = StageScoring::c2ShotBonus;
    static constexpr float c3ShotBonus = StageScoring::c3ShotBonus;
    static constexpr float cStuffedBonus = StageScoring::cStuffedBonus;
    static constexpr float cNoMissBonus = StageScoring::cNoMissBonus;
    static constexpr float c5MissBonus = StageScoring::c5MissBonus;
    static constexpr float cScore2Money = StageScoring::cScore2Money;
    static constexpr int cEXP_per_Stage_Min = StageScoring::cEXP_per_Stage_Min;
    static constexpr int cEXP_per_Stage_Max = StageScoring::cEXP_per_Stage_Max;
    static constexpr int cMaxTotalStage = StageScoring::cMaxTotalStage;
    static constexpr int cScoreBoardMax = ScoreData::cScoreBoardNum;
    static constexpr int cMaxBingoScore = ScoreData::cBingoScoreNum;
    static constexpr int cBingoCellMax = ScoreData::cBingoCellNum;
    static constexpr int cAchieveScoreMax = ScoreData::cAchieveNum;
    static constexpr int cAchieveClassMax = 10;
    static constexpr int cBonusMoondustCountMax = 5;
    static constexpr int cEventStaminaAutoMax = 3;
    static constexpr int cEventStaminaHealTime = 1200;  // seconds
    static constexpr int cCurrentEventID = 1;
    static constexpr int cOwnedCountAchievement = 4;  // mAchieveScore index of the owned count

    // Cloud backup states of mCloudSaveResult.
    static constexpr std::int32_t cCloudFailed = -1;
    static constexpr std::int32_t cCloudRunning = 0;
    static constexpr std::int32_t cCloudSucceeded = 1;

    // The current engine's, which needs a StageModule.
    static SequenceData& GetInstance();

    void LoadData(bool skipFile);
    // Copies the store into the record and writes the file, then starts a
    // cloud backup while signed in. False when the file could not be
    // written: logged, and the store and the record keep their values.
    bool SaveData();
    void adjustConfig();

    GameLanguage getLanguage() const { return mLanguage; }
    void setLanguage(GameLanguage language) { mLanguage = language; }
    // Made and saved on the first call: the random part, then the creation
    // time in seconds, as decimal text.
    std::string getUniqueID();

    bool isProgress(std::uint64_t bits) const { return (mProgress & bits) != 0; }
    void setProgress(std::uint64_t bits);
    // Sets and saves only when none of `bits` is set yet.
    void checkAndSaveProgress(std::uint64_t bits);
    bool isShopFlag(std::uint64_t bits) const { return (mShopFlags & bits) != 0; }
    void setShopFlag(std::uint64_t bits);
    std::int32_t getEventID() const { return mEventID; }

    // Members and owned characters. An id outside 0..101 is logged and
    // counts as not owned.
    CharaRecord* addNewMember(RumbletID id);
    bool isOwned(RumbletID id) const;
    std::int32_t countOwned() const;

    // Bingo card and achievements. A cell outside 0..8, a type outside the
    // counters or an index outside 0..6 is logged and reads 0 (false,
    // Invalid) or changes nothing.
    std::int32_t getBingoLevel() const { return mBingoLevel; }
    BingoType getBingoType(int cell) const;
    bool isBingoAchived(int cell) const;
    // True when the cell was not achieved before.
    bool achieveBingo(int cell);
    std::int32_t getBingoScore(BingoType type) const;
    void addBingoScore(BingoType type, std::int32_t n = 1);
    void resetBingoScore(BingoType type);
    std::int32_t getAchieveScore(int index) const;
    void addAchieveScore(int index, std::int32_t n);
    // At most 9; complete is isAchievedAll.
    std::int32_t getAchieveClass(int index) const;
    void addAchieveClass(int index);
    bool isAchievedAll(int index) const;
    // The daily refresh on the local clock's date: a new card on the first
    // start of a later day. Not saved here.
    void checkNewDay();

    // Cloud backup of the save image.
    bool isAuthenticated() const;
    void BackupDataToCloud();
    std::int32_t getCloudSaveResult() const { return mCloudSaveResult; }

    // ---- Stage and game scoring (sequence_data_scoring.cpp) ----
    void addCandy() { ++mCandyNum; }
    void addShotNum() { ++mShotNum; }
    void addMissNum() { ++mMissNum; }
    void addSkillNum() { ++mSkillNum; }
    void addSkillNumD() { ++mSkillNumD; }
    void addSkillNumG() { ++mSkillNumG; }
    std::int32_t getSkillNum() const { return mSkillNum; }
    std::int32_t getSkillNumD() const { return mSkillNumD; }
    std::int32_t getSkillNumG() const { return mSkillNumG; }
    void addShotSmall() { ++mShotSmall; }
    void addShotBig() { ++mShotBig; }
    void setGiveup() { mGiveup = true; }
    // Every fruit picked up, stars and pumpkins too.
    void addFruit(FruitKind kind) { mFruits.push_back(kind); }
    void addTotalDistance(float distance) { mTotalDistance += distance; }
    std::int32_t getScore() const { return mScore; }
    std::int32_t getCandyNum() const { return mCandyNum; }
    std::int32_t getLikeBonus() const { return mLikeBonus; }
    std::int32_t getShotNum() const { return mShotNum; }
    std::int32_t getMissNum() const { return mMissNum; }
    bool isGiveup() const { return mGiveup; }
    std::int32_t getGameScore() const { return mGameScore; }
    std::int32_t getTotalScore() const { return mTotalScore; }
    std::int32_t getHighScore() const { return mHighScore; }
    bool isLastHighScore() const { return mLastHighScore; }
    float getTotalDistance() const { return mTotalDistance; }
    std::int32_t getFruitsNum() const { return static_cast<std::int32_t>(mFruits.size()); }
    // Newest first; an index outside 0..19 is logged and reads 0.
    std::int32_t getScoreBoard(int index) const;
    std::int32_t getTotalStageBonus() const;
    std::int32_t calcTotalMemberLevel() const;
    // Five points and the last one is not a star.
    bool isStuffed() const;
    float getStuffedBonus() const;
    // A new game: five Apple points, an empty score board, no totals.
    void resetScore();
    void resetStageScore();
    // Scores the stage just ended, cleared or lost, and gives the members
    // their experience. Not saved here.
    void adjustStageScore();
    // Scores the game after its last adjustStageScore, pays the reward,
    // empties the saved route and saves.
    void adjustGameScore();
    void calcTotalScore();

    // ---- Stamina, event stamina and timers (sequence_data_stamina.cpp) ----
    std::int32_t getStamina() const { return mStamina; }
    void setStamina(std::int32_t stamina) { mStamina = stamina; }
    const std::array<FruitKind, cMaxStamina>& getStaminaFruitsArray() const { return mStaminaFruits; }
    // At five points nothing is added and a warning is logged.
    void addStamina(FruitKind kind);
    void useStamina();
    void useAllStamina();
    void restartStamina() { mStamina = mSavedStamina; }
    std::int32_t getEventStamina() const { return mEventStamina; }
    void setEventStamina(std::int32_t stamina) { mEventStamina = stamina; }
    void addEventStamina();
    void useEventStamina();
    // Grants the event stamina recovered on the local clock since its base.
    void checkStaminaHeal();
    float getEventStaminaRemainTime() const;
    void resetEventStaminaTimer();
    // Tree 1, or the other tree for any other index.
    FruitKind getTreeType(int tree) const { return tree == 1 ? mTreeType1 : mTreeType2; }
    void setTreeType(int tree, FruitKind kind) { (tree == 1 ? mTreeType1 : mTreeType2) = kind; }
    double getTreePlantTime(int tree) const { return tree == 1 ? mTreePlantTime1 : mTreePlantTime2; }
    void setTreePlantTime(int tree, double seconds) { (tree == 1 ? mTreePlantTime1 : mTreePlantTime2) = seconds; }
    double getHowTimer() const { return mHowTimer; }
    void setHowTimer(double seconds) { mHowTimer = seconds; }
    bool isHowHelpUsed() const { return mHowHelpUsed > 0; }
    void setUsedHowHelp(bool used) { mHowHelpUsed = used ? 1 : 0; }

    // ---- Member slots and decorations (sequence_data_party.cpp) ----
    // A slot outside 0..4 is logged and reads empty or changes nothing; so
    // does any slot before a game is set up (no member array).
    bool isMemberReady() const { return mMembers != nullptr; }
    bool hasMember(int slot) const { return getMember(slot) != nullptr; }
    CharaRecord* getMember(int slot) const;
    RumbletID getMemberID(int slot) const;
    void changeMember(int slot, std::optional<CharaRecord> record);
    // The decorations move with their members.
    void swapMember(int a, int b);
    void resetMember();
    bool isOwnedSafe(RumbletID id) const;
    CharaRecord* getOwned(RumbletID id) const;
    CharaRecord* getOwnedSafe(RumbletID id) const;
    void createOwnedIDList(std::vector<RumbletID>& owned, std::vector<RumbletID>& notOwned) const;
    std::vector<CharaRecord*> createOwnedList() const;
    // The first slot holding the character, or -1.
    std::int32_t isInMember(RumbletID id) const;
    void setLastSelected(RumbletID id);
    void setLastSelected(int slot) { mLastSelected = slot; }
    std::int32_t getLastSelected() const { return mLastSelected; }
    RumbletID getLastSelectedID() const;
    // The slot gets a fresh copy of its character's owned record.
    void downloadStatus(int slot);
    // Fresh copies of the owned records with the worn decorations applied;
    // calling it again gives the same copies.
    void adjustMemberDecor();
    bool anyHasSkill(SkillID skill) const;
    std::int32_t getMaxSkillLevel(SkillID skill) const;
    DecorID getDecorID(int slot) const;
    void setDecoration(int slot, DecorID decoration);
    bool isDecorFlag(std::uint64_t bits) const { return (mDecorFlags & bits) != 0; }
    bool isDecorFlag(DecorID decoration) const;
    void setDecorFlag(std::uint64_t bits);
    void gainDecoration(DecorID decoration);

    // ---- Currencies, consumables and event items (sequence_data_currency.cpp) ----
    // Gains are capped; uses are not floored: callers test the balance.
    void gainMoney(std::int32_t amount);
    void useMoney(std::int32_t amount) { mMoney -= amount; }
    std::int32_t getMoney() const { return mMoney; }
    std::int32_t getMoney4Display() const;
    void gainMoondust(std::int32_t amount);
    void gainMoondustSP(std::int32_t amount);
    // The second balance is spent first.
    void useMoondust(std::int32_t amount);
    std::int32_t getMoondust() const { return mMoondust + mMoondustSP; }
    std::int32_t getMoondustSP() const { return mMoondustSP; }
    std::int32_t getMoondust4Display() const;
    void gainStardrop();
    void useStardrop() { --mStardrop; }
    std::int32_t getStardrop() const { return mStardrop; }
    void gainPowerDrink();
    void usePowerDrink() { --mPowerDrink; }
    std::int32_t getPowerDrink() const { return mPowerDrink; }
    std::int32_t getPowerDrink4Display() const;
    void gainSkillDrink();
    void useSkillDrink() { --mSkillDrink; }
    std::int32_t getSkillDrink() const { return mSkillDrink; }
    std::int32_t getSkillDrink4Display() const;
    void gainPowerAndSkillDrink();
    void gainSkillDownDrink();
    void useSkillDownDrink() { --mSkillDownDrink; }
    std::int32_t getSkillDownDrink() const { return mSkillDownDrink; }
    std::int32_t getSkillDownDrink4Display() const;
    void gainRetryBell(std::int32_t count);
    void useRetryBell() { --mRetryBell; }
    std::int32_t getRetryBell() const { return mRetryBell; }
    std::int32_t getRetryBell4Display() const;
    // Pumpkins, event item 1.
    void addEventItem();
    void useEventItem() { --mEventItems[1]; }
    std::int32_t getEventItem() const { return mEventItems[1]; }
    // Event item 0 or 1; another index is logged and reads 0 or changes nothing.
    void setEventItemDirect(int index, std::int32_t count);
    void useEventItem(int index, std::int32_t count);
    std::int32_t getEventItemDirect(int index) const;
    void addEventProgress() { ++mEventProgress; }
    void setEventProgress(std::int32_t progress) { mEventProgress = progress; }
    std::int32_t getEventProgress() const { return mEventProgress; }
    void addMoondustCount() { ++mMoondustCount; }
    bool isBonusMoondustReady() const { return mMoondustCount < cBonusMoondustCountMax; }

    // ---- Patronage (sequence_data_patronage.cpp) ----
    // Kept in mReservedInt1, so older save files read 0. Saturates rather
    // than wrapping into a negative count.
    void addPatronage(std::int32_t amount);
    bool isVIP() const { return mReservedInt1 > 2; }
    std::int32_t getPatronage() const { return mReservedInt1; }

    // ---- Cloud restore and leaderboard (sequence_data_cloud.cpp) ----
    // Restores the cloud copy: checked, written to the local file, then
    // loaded into the store; on any failure nothing local changes. Waits
    // for a running backup.
    void RestoreDataFromCloud();
    void ShowSelectSavedGameUI();
    // False while signed out; the score is then never reported.
    bool sendHighScore(std::int32_t score);
    bool showLeaderBoard();
    // Another name the home hub uses for the daily refresh.
    void checkBingoDay() { checkNewDay(); }

    GameLanguage mLanguage = GameLanguage::JP;
    std::uint64_t mProgress = 0;
    std::shared_ptr<ScoreData::MemberSlots> mMembers;  // none until a game is set up
    std::shared_ptr<ScoreData::OwnedSlots> mOwned = std::make_shared<ScoreData::OwnedSlots>();  // by RumbletID
    std::int32_t mStardrop = 0;
    std::int32_t mPowerDrink = 0;
    std::int32_t mSkillDrink = 0;
    FruitKind mTreeType1 = FruitKind::Invalid;
    FruitKind mTreeType2 = FruitKind::Invalid;
    double mTreePlantTime1 = 0;  // seconds on the local clock
    double mTreePlantTime2 = 0;
    double mHowTimer = 0;
    std::int32_t mBingoLevel = 0;
    Shared<bool, cBingoCellMax> mBingoList = std::make_shared<std::array<bool, cBingoCellMax>>();
    Shared<std::int32_t, cMaxBingoScore> mBingoScore = std::make_shared<std::array<std::int32_t, cMaxBingoScore>>();
    Shared<std::int32_t, cBingoCellMax> mBingoType = std::make_shared<std::array<std::int32_t, cBingoCellMax>>();
    std::int32_t mMoney = 0;
    std::int32_t mMoondust = 0;
    std::int32_t mMoondustSP = 0;
    std::int32_t mGameScore = 0;
    std::int32_t mTotalScore = 0;
    std::int32_t mSavedStamina = cMaxStamina;
    std::int32_t mTotalFruits = 0;
    std::int32_t mTotalStage = 0;
    Shared<FruitKind, ScoreData::cStaminaFruitNum> mSavedStaminaFruits =
        std::make_shared<std::array<FruitKind, ScoreData::cStaminaFruitNum>>();
    std::int32_t mHowHelpUsed = 0;
    std::int32_t mBingoDate = 0;  // yyyymmdd of the last refresh
    std::int32_t mMoondustCount = 0;
    std::int32_t mHighScore = 0;
    Shared<std::int32_t, cScoreBoardMax> mScoreBoard = std::make_shared<std::array<std::int32_t, cScoreBoardMax>>();
    Shared<std::int32_t, cAchieveScoreMax> mAchieveScore =
        std::make_shared<std::array<std::int32_t, cAchieveScoreMax>>();
    Shared<std::int32_t, cAchieveScoreMax> mAchieveClass =
        std::make_shared<std::array<std::int32_t, cAchieveScoreMax>>();
    float mTotalDistance = 0;

    // The running stage and game; not saved.
    std::int32_t mScore = 0;
    std::int32_t mCandyNum = 0;
    std::int32_t mLikeBonus = 0;
    std::int32_t mShotNum = 0;
    std::int32_t mMissNum = 0;
    std::int32_t mSkillNum = 0;
    std::int32_t mSkillNumD = 0;
    std::int32_t mSkillNumG = 0;
    std::int32_t mShotSmall = 0;
    std::int32_t mShotBig = 0;
    bool mGiveup = false;
    std::vector<FruitKind> mFruits;
    std::array<FruitKind, cMaxStamina> mStaminaFruits{};
    std::int32_t mStamina = cMaxStamina;
    std::int32_t mLastSelected = 0;
    bool mLastHighScore = false;

    // Options.
    std::int32_t mBGMVolume = 1;  // music on above 0
    std::int32_t mSEVolume = 1;
    std::int32_t mShadowCut = 1;  // 0 fine, 1 coarse, 2 off
    bool mOldShootStyle = false;
    bool mReservedConf00 = false;
    bool mReservedConf01 = false;
    bool mReservedConf02 = false;
    bool mVibration = true;

    std::int32_t mUniqID = 0;
    std::int32_t mDateID = 0;  // 0 until the install identifier is made
    std::int32_t mReservedInt1 = 0;  // the patronage counter
    std::int32_t mEventID = 0;
    std::array<std::int32_t, 2> mEventItems{};  // 16 bits each on file
    std::int32_t mEventStamina = 0;
    double mEventStaminaTime = 0;
    std::int32_t mEventProgress = 0;
    std::int32_t mSkillDownDrink = 0;  // 16 bits on file
    std::int32_t mRetryBell = 0;       // 16 bits on file
    std::uint64_t mShopFlags = 0;
    std::uint64_t mDecorFlags = 0;  // bit n: DecorID n owned
    Shared<DecorID, cMaxMembers> mDecorations = std::make_shared<std::array<DecorID, cMaxMembers>>();
    std::int32_t mCloudSaveResult = cCloudFailed;

protected:
    // Creation: target frame rate, the save file, the daily refresh.
    void awake() override;
    // First frame: language, scripts, character table, members and stamina,
    // options, the event reset and the game-services sign-in.
    void start() override;

private:
    void setUpMembers();
    void joinFirstFreeSlot(const CharaRecord& owned);
    void startNewGame();
    void logStartUp(bool newGame) const;

    // What SaveData starts: no backup before the first stage is left.
    void backupAfterSave();
    CloudBackup::Hooks cloudHooks();
    bool adoptCloudImage(const std::vector<std::uint8_t>& bytes);
    void recordStamina();
    void gainStageExperience();

    // One backup or restore at a time; it reports into mCloudSaveResult.
    CloudBackup mCloud{cSaveName, cloudHooks()};
};

}  // namespace tw
