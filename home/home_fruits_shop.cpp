/*
 * Carries out what the fruits shop talk asks for. seq_FruitsShop gets the scenario's event number
 * as its mode and turns it into a bingo check, a camera move, a planting, a price quote, a
 * harvest, the opening of the isle or an achievement payout. The helpers change the save data and
 * set the placeholders that talk texts show; after any mode the trees are refreshed and the data
 * is saved. plantTree, harvestTree, openIsle and payAchievements use mSequenceData directly and
 * rely on the test in seq_FruitsShop.
 */
#include "home/home_stage.h"
#include "home/message_ids.h"

#include "core/game_utility_math.h"
#include "core/game_utility_text.h"
#include "core/sound_effect.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/sequence/wait.h"
#include "home/fruits_shop_rules.h"
#include "screens/format_utility.h"
#include "screens/local_notifier.h"
#include "screens/object_holder.h"
#include "screens/score_goals.h"
#include "screens/ui_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {

namespace Rules = FruitsShopRules;

namespace {

// Progress flags, one bit each. This one must match the constant of the same name in
// home_frame.cpp, which the stardust counter tests.
constexpr std::uint64_t cStardustExplained = 0x1000;
constexpr std::uint64_t cTreePlanted = 0x2000;
constexpr std::uint64_t cIsleOpened = 0x40000;
constexpr float cBoardWait = 0.7f;  // seconds the board shows before a touch closes it
constexpr const char* cAmountFormat = "<color=#FF6400>{0}</color>";
const engine::Vector3 cBingoCameraPos{-8.804f, 2.51f, 11.14f};
const engine::Vector3 cCloseCameraPos{-3.92f, 2.22f, 8.93f};

std::string amount(int value) { return FormatUtility::format(cAmountFormat, value); }

}  // namespace

// Worked out afresh for both the quote and the harvest, so a tree that reaches a new stage while
// the player decides is paid at that stage.
int HomeStage::getTreeIncome(double plantTime) const {
    return Rules::harvestPrice(plantTime, getTreeGrowth(plantTime));
}

int HomeStage::collectAchievementRewards() { return mSequenceData ? ScoreGoals::raiseAchievements(*mSequenceData) : 0; }

void HomeStage::scheduleTreeReminder() const {
    LocalNotifier::scheduleNotification(Rules::cReminderDelay, UIMessages::getText(10121), UIMessages::getText(0));
    engine::Log::info("[HomeStage] reminder in " + std::to_string(Rules::cReminderDelay) + " s");
}

engine::Sequence HomeStage::seq_FruitsShop(int mode) {
    // Runs outside the save data test because seq_BingoCheck makes its own.
    if (mode == 1) co_await seq_BingoCheck();
    if (mSequenceData) {
        if (mode == 2) mSequenceData->setProgress(cStardustExplained);
        if (mode == 31) {
            setCameraTarget(mFruitsCameraPos, mFruitsCameraRot);
            if (mScoreBoardButton) mScoreBoardButton->setActive(true);
        } else if (mode == 30) {
            setCameraTarget(cCloseCameraPos, engine::euler(0.0f, -14.0f, 0.0f));
            if (mScoreBoardButton) mScoreBoardButton->setActive(false);
        }
        // Modes 10 to 15 carry the fruit in the number itself; plantTree takes it out.
        if (mode >= 10 && mode <= 15) {
            plantTree(mode);
        } else if (mode == 40 || mode == 44) {
            const int slot = mode == 40 ? 1 : 2;
            const int price = getTreeIncome(mSequenceData->getTreePlantTime(slot));
            UIMessages::setPlaceholder("MONEY", amount(price));
            engine::Log::info("[HomeStage] tree " + std::to_string(slot) + " would pay " + std::to_string(price));
        } else if (mode == 41 || mode == 45) {
            harvestTree(mode == 41 ? 1 : 2);
        } else if (mode == 50) {
            openIsle();
        } else if (mode == 60) {
            payAchievements();
        }
    }
    // Runs after the mode's work, so the trees match what was just planted or harvested.
    adjustFruitTrees();
    if (mSequenceData) mSequenceData->SaveData();
    co_await engine::wait::frame();
}

engine::Sequence HomeStage::seq_BingoCheck() {
    if (mScoreBoardButton) mScoreBoardButton->setActive(false);
    // The count of complete lines is taken before the board is shown and decides the pay further
    // down.
    const int lines = refreshBingoBoard();
    setCameraTarget(cBingoCameraPos, engine::euler(17.0f, -19.2f, 0.0f));
    if (mBingoBoard) mBingoBoard->setVisible(true);
    setStardustVisible(false);
    // For this long no touch is looked at, so a tap left over from the talk does not shut the
    // board at once.
    co_await engine::wait::seconds(cBoardWait);
    co_await engine::wait::until([this] { return isTapped(); });
    const bool full = isBingoComplete();
    if (lines > 0 && mSequenceData) {
        // Fixed before anything is paid, so the amount in the talk and the amount gained are the
        // same.
        const int pay = Rules::linePay(lines, getBingoTier(), mBingoLineDust);
        // A full board earns a moondust on top of the line pay and has its own talk. Otherwise the
        // placeholders must be set before seq_Talk shows the texts.
        if (full) {
            mSequenceData->gainMoondust(1);
            co_await seq_Talk(messageIds(12019, 12020));
        } else {
            UIMessages::setPlaceholder("BINGO_NUM", std::to_string(lines));
            UIMessages::setPlaceholder("DUST", amount(pay));
            co_await seq_Talk(messageIds(12017, 12018));
        }
        // Tested again because the talk ran for many frames. The stardust comes after the talk,
        // the moondust before it.
        if (mSequenceData) mSequenceData->gainMoney(pay);
        playSound(SoundEffect::Cashing);
        engine::Log::info("[HomeStage] bingo pays " + std::to_string(pay) + " for " + std::to_string(lines) + " lines" +
                          (full ? ", board full" : ""));
    } else if (full) {
        co_await seq_Talk(12020);
    }
    if (mScoreBoardButton) mScoreBoardButton->setActive(true);
    if (mBingoBoard) mBingoBoard->setVisible(false);
    setStardustVisible(true);
    setCameraTarget(mFruitsCameraPos, mFruitsCameraRot);
    mFruitsFirstTalk = false;
}

void HomeStage::plantTree(int mode) {
    // Empty when there is no star drop or no free tree; the log tells the two apart by the star
    // drops left.
    const std::optional<int> slot = Rules::plantSlot(*mSequenceData);
    if (!slot) {
        engine::Log::warning(mSequenceData->getStardrop() <= 0 ? "[HomeStage] no star drop to plant with: nothing planted"
                                                               : "[HomeStage] both trees grow: nothing planted");
        return;
    }
    // Mode 10 is the FruitKind with value 0 and mode 13 the one with value 3, so the enum's order
    // must follow the scenario's numbers.
    const auto kind = static_cast<FruitKind>(mode - 10);
    mSequenceData->setTreeType(*slot, kind);
    mSequenceData->setTreePlantTime(*slot, GameUtility::getNowSeconds());
    mSequenceData->useStardrop();
    mSequenceData->setProgress(cTreePlanted);
    engine::Log::info("[HomeStage] planted " + std::string(enumName(kind)) + " in tree " + std::to_string(*slot));
    scheduleTreeReminder();
}

void HomeStage::harvestTree(int slot) {
    if (!Rules::canHarvest(*mSequenceData, slot)) {
        engine::Log::warning("[HomeStage] tree " + std::to_string(slot) + " is empty: nothing harvested");
        return;
    }
    // Priced before the tree changes, since both outcomes below overwrite the type or the planting
    // time it depends on.
    const int income = getTreeIncome(mSequenceData->getTreePlantTime(slot));
    mSequenceData->gainMoney(income);
    playSound(SoundEffect::Cashing);
    // A lost tree frees its slot for a new planting. One that stays starts growing again from now
    // and costs no star drop.
    const bool lost = GameUtility::rollPercent(Rules::cTreeLostPercent);
    if (lost) {
        mSequenceData->setTreeType(slot, FruitKind::Invalid);
    } else {
        mSequenceData->setTreePlantTime(slot, GameUtility::getNowSeconds());
    }
    engine::Log::info("[HomeStage] tree " + std::to_string(slot) + " harvested for " + std::to_string(income) +
                      (lost ? ", the tree is gone" : ", it grows again"));
    // Only a tree that is still growing gives a reason to call the player back.
    if (!lost) scheduleTreeReminder();
    mSequenceData->addBingoScore(BingoType::HarvestFruits);
}

void HomeStage::openIsle() {
    mSequenceData->setProgress(cIsleOpened);
    if (mAreaToIsle) mAreaToIsle->setVisible(true);
    if (mIsleBarricade) mIsleBarricade->setVisible(false);
    // The button checkShopButtons answers with the second adventure.
    if (mShopButtons[4]) mShopButtons[4]->setActive(true);
    for (std::size_t i = 0; i < 4; ++i) {
        // The other four shift to x = -240, -120, 0 and 120 now that the fifth is in the row.
        if (mShopButtons[i]) mShopButtons[i]->setPosX(-240.0f + 120.0f * float(i));
    }
    engine::Log::info("[HomeStage] the way to the isle is open");
}

void HomeStage::payAchievements() {
    const int pay = collectAchievementRewards();
    // The placeholder is for the talk that follows. A pay of 0 goes through the same steps.
    UIMessages::setPlaceholder("ACHIEVED", amount(pay));
    mSequenceData->gainMoney(pay);
    playSound(SoundEffect::Cashing);
    engine::Log::info("[HomeStage] achievements pay " + std::to_string(pay));
}

}  // namespace tw
