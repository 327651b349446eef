// Stage and game scoring of the progress store.
#include "stage/sequence_data.h"

#include "engine/base/log.h"
#include "stage/currency_caps.h"
#include "stage/save_data_manager.h"
#include "stage/stage_scoring.h"

#include <algorithm>
#include <limits>
#include <string>

namespace tw {
namespace {

// The bingo counter of each fruit kind; the other kinds count none here.
BingoType fruitCounter(FruitKind kind) {
    switch (kind) {
    case FruitKind::Apple: return BingoType::GotApple;
    case FruitKind::Banana: return BingoType::GotBanana;
    case FruitKind::Pear: return BingoType::GotPear;
    case FruitKind::Berry: return BingoType::GotBerry;
    case FruitKind::Cherry: return BingoType::GotCherry;
    default: return BingoType::Invalid;
    }
}

constexpr int cAchieveHighScore = 0;
constexpr int cAchieveFruits = 2;
constexpr int cAchieveMoney = 3;
constexpr int cAchieveShots = 5;
constexpr int cAchieveSkills = 6;

// Totals and experience have no cap of their own; a damaged save near the
// int32 limit must stop there instead of overflowing.
constexpr std::int32_t cTotalMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t SequenceData::getScoreBoard(int index) const {
    if (index < 0 || index >= cScoreBoardMax) {
        engine::Log::warning("[SequenceData] getScoreBoard: no row " + std::to_string(index));
        return 0;
    }
    return (*mScoreBoard)[static_cast<std::size_t>(index)];
}

std::int32_t SequenceData::getTotalStageBonus() const { return std::min(StageScoring::cMaxTotalStage, mTotalStage); }

// Levels come from the member slots, so growth counts once downloadStatus has copied it there.
std::int32_t SequenceData::calcTotalMemberLevel() const {
    std::int32_t total = 0;
    if (!mMembers) return total;
    for (const std::optional<CharaRecord>& member : *mMembers) {
        if (member) total += member->level;
    }
    return total;
}

// Full stamina alone is not enough: the last entry must not be a Star. Right after resetScore,
// which fills the array with Apple, this holds.
bool SequenceData::isStuffed() const {
    return mStamina == cMaxStamina && mStaminaFruits[cMaxStamina - 1] != FruitKind::Star;
}

float SequenceData::getStuffedBonus() const { return StageScoring::stuffedBonus(getMaxSkillLevel(SkillID::Hungry)); }

// The stamina as of this moment is what a restart of the game gets back.
void SequenceData::recordStamina() {
    mSavedStamina = mStamina;
    // Copies into a new array, so later changes to mStaminaFruits cannot reach the snapshot, and a
    // holder of an earlier snapshot does not see it change.
    mSavedStaminaFruits = std::make_shared<std::array<FruitKind, cMaxStamina>>(mStaminaFruits);
}

void SequenceData::resetScore() {
    mTotalScore = 0;
    mTotalFruits = 0;
    mTotalStage = 0;
    mStamina = cMaxStamina;
    mStaminaFruits.fill(FruitKind::Apple);
    // A new board: the record keeps the old one until the next SaveData.
    mScoreBoard = std::make_shared<std::array<std::int32_t, cScoreBoardMax>>();
    mLastHighScore = false;
    mGiveup = false;
    resetStageScore();
    // Comes last, so the snapshot holds the refilled stamina and not that of the game before.
    recordStamina();
}

void SequenceData::resetStageScore() {
    mFruits.clear();
    mScore = 0;
    mCandyNum = 0;
    mLikeBonus = 0;
    mShotNum = 0;
    mMissNum = 0;
    mSkillNum = 0;
    mSkillNumD = 0;
    mSkillNumG = 0;
    mShotSmall = 0;
    mShotBig = 0;
}

// Closes one stage: fruits, then score, then totals, growth, board and counters. It adds to
// running totals, so it has to run once per stage; resetStageScore clears the inputs for the next.
void SequenceData::adjustStageScore() {
    StageScoring::FruitRates rates{};
    if (mMembers) {
        for (const std::optional<CharaRecord>& member : *mMembers) {
            if (member) StageScoring::raiseRate(rates, *member);
        }
    }

    mLikeBonus = 0;
    std::int32_t stars = 0;
    for (const FruitKind kind : mFruits) {
        // One fruit raises up to three counters: that of its kind, GotFruits, and GotFavorite when
        // the members' rate for it is above 0.
        if (const BingoType counter = fruitCounter(kind); counter != BingoType::Invalid) addBingoScore(counter);
        if (kind == FruitKind::Star) ++stars;
        mLikeBonus += StageScoring::likeBonusOf(kind, rates);
        addBingoScore(BingoType::GotFruits);
        if (StageScoring::rateOf(kind, rates) > 0.0f) addBingoScore(BingoType::GotFavorite);
    }

    const bool stuffed = isStuffed();
    mScore = StageScoring::stageScore({.candies = mCandyNum,
                                       .fruits = getFruitsNum(),
                                       .stars = stars,
                                       .likeBonus = mLikeBonus,
                                       .shots = mShotNum,
                                       .misses = mMissNum,
                                       .stuffed = stuffed,
                                       .stuffedBonus = stuffed ? getStuffedBonus() : 1.0f});

    // The counters overlap: one shot raises all three, two shots the last two, three shots only
    // the last. After giving up none of them moves.
    if (!mGiveup) {
        if (mShotNum < 2) addBingoScore(BingoType::HIO);
        if (mShotNum < 3) addBingoScore(BingoType::ClearedInTwo);
        if (mShotNum <= 3) addBingoScore(BingoType::ClearedInThree);
    }

    mTotalStage = CurrencyCaps::gain(mTotalStage, 1, cTotalMax);
    mTotalFruits = CurrencyCaps::gain(mTotalFruits, getFruitsNum(), cTotalMax);
    mTotalScore = CurrencyCaps::gain(mTotalScore, mScore, cTotalMax);
    recordStamina();

    addAchieveScore(cAchieveFruits, getFruitsNum());
    addAchieveScore(cAchieveShots, mShotNum);
    addAchieveScore(cAchieveSkills, mSkillNum);

    gainStageExperience();

    std::array<std::int32_t, cScoreBoardMax>& board = *mScoreBoard;
    // Copied from the back because the ranges overlap; from the front, the first row would fill
    // the board. Rows 5, 4, 3 become 5, 5, 4, and a new score of 9 then gives 9, 5, 4.
    std::copy_backward(board.begin(), board.end() - 1, board.end());
    board[0] = mScore;

    addBingoScore(BingoType::UseSkill, mSkillNum);
    addBingoScore(BingoType::UseDash, mSkillNumD);
    addBingoScore(BingoType::UseGlider, mSkillNumG);
    addBingoScore(BingoType::BigBuddyPlay, mShotBig);
    addBingoScore(BingoType::SmallBuddyPlay, mShotSmall);
}

// Growth goes to the owned record; the slot then takes a fresh copy of it.
void SequenceData::gainStageExperience() {
    if (!mMembers) return;
    for (int slot = 0; slot < cMaxMembers; ++slot) {
        const std::optional<CharaRecord>& member = (*mMembers)[static_cast<std::size_t>(slot)];
        // Members at the top level gain nothing, and the prevExp of their owned record keeps its
        // old value.
        if (!member || member->level > CharaRecord::cLevelMax - 1) continue;
        CharaRecord* owned = getOwned(member->id);
        if (!owned) continue;
        owned->prevExp = owned->exp;
        owned->exp = CurrencyCaps::gain(owned->exp, StageScoring::expGain(member->level), cTotalMax);
        // One level at most per stage, with the rest carried over: if cExpMax were 100, 90 plus a
        // gain of 25 would give one level and leave 15.
        if (owned->exp >= CharaRecord::cExpMax) {
            ++owned->level;
            owned->exp -= CharaRecord::cExpMax;
        }
        downloadStatus(slot);
    }
}

// Closes the whole game and expects the totals that adjustStageScore has built. The save stands at
// the end, so it takes in the money, high score and counters set before it.
void SequenceData::adjustGameScore() {
    mGameScore = StageScoring::gameScore(mTotalStage, mTotalScore, calcTotalMemberLevel());
    const std::int32_t reward = StageScoring::moneyReward(mGameScore);
    mMoney = CurrencyCaps::gain(mMoney, reward, cMaxMoney);
    addAchieveScore(cAchieveMoney, reward);

    // A new list instead of clear(), so those who share the old one still have the finished route.
    SaveDataManager::mScoreData.mCurrentRoutes = std::make_shared<std::vector<std::int32_t>>();

    // An equal score is no new high score: it is neither sent nor flagged in mLastHighScore.
    if (mHighScore < mGameScore) {
        mHighScore = mGameScore;
        mLastHighScore = true;
        sendHighScore(mGameScore);
    }
    (*mAchieveScore)[cAchieveHighScore] = mHighScore;

    // Reset first because addBingoScore adds: the counter then holds this game's score and not a
    // sum over games.
    resetBingoScore(BingoType::MaxScore);
    addBingoScore(BingoType::MaxScore, mGameScore);
    addBingoScore(BingoType::Gameover);
    addBingoScore(BingoType::GotStardusts, reward);

    SaveData();
}

// Adds the stage score to the total without moving a counter, board row or experience; a second
// call adds it again.
void SequenceData::calcTotalScore() {
    mTotalScore = CurrencyCaps::gain(mTotalScore, mScore, cTotalMax);
    recordStamina();
}

}  // namespace tw
