/*
 * Shows the level of each team member and counts the experience bar from its old value to the new
 * one. invoke fills the slots with the old values and starts seq_MemberLevel, which calls
 * countStep every frame until the count ends or a tap hands over to skipCount; a later tap closes
 * the panel. The bars are drawn through setExp, and mShownLevels, the level now on screen in each
 * slot, decides whether a level-up still has to be played.
 */
#include "screens/ui_member_level.h"

#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/audio_manager.h"
#include "core/game_utility_math.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "screens/format_utility.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager_window.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tw {

void UIMemberLevel::awake() {
    const engine::Transform& own = transform();
    for (int i = 0; i < cSlotCount; ++i) {
        const std::string slot = StringUtility::format("Member{0:00}", i);
        mMembers[i] = std::make_unique<UIControllerElement>(own, slot);
        mRumbletBGs[i] = std::make_unique<UIElement>(own, slot + "/RumbletBG");
        mRumbletBGs[i]->bindChild("Rumblet");
        mLevels[i] = std::make_unique<UIControllerElement>(own, slot + "/Level");
        for (int j = 0; j < cPipCount; ++j) {
            mExpPips[i][j] = std::make_unique<UIElement>(own, slot + "/EXPS/" + StringUtility::format("EXP{0:00}", j));
        }
    }
    // Controller 0 plays on opening and controller 1 on closing. Either may be missing, and the
    // panel then opens or closes without that animation.
    for (UIController* controller : sceneObject().getComponents<UIController>()) {
        if (controller->ControllerID == 0) mOpenController = controller;
        if (controller->ControllerID == 1) mCloseController = controller;
    }
}

void UIMemberLevel::start() {
    for (const std::unique_ptr<UIControllerElement>& member : mMembers) member->setActive(false);
    sceneObject().setActive(false);
}

const CharaRecord* UIMemberLevel::getMember(int slot) const {
    const World* world = mWorld.get();
    const SequenceData* progress = world ? world->getSequenceData() : nullptr;
    return progress ? progress->getMember(slot) : nullptr;
}

void UIMemberLevel::invoke(World* world) {
    mWorld = world;
    mIsActive = true;
    sceneObject().setActive(true);
    // A hidden parent keeps the panel inactive even after setActive(true). The flag is taken back
    // here, because no sequence will run to clear it.
    if (!sceneObject().activeInHierarchy()) {
        engine::Log::warning("[UIMemberLevel] not opened: its root is hidden");
        mIsActive = false;
        return;
    }
    int shown = 0;
    for (int i = 0; i < cSlotCount; ++i) {
        const bool filled = setMember(i, getMember(i));
        mMembers[i]->setActive(filled);
        shown += filled ? 1 : 0;
    }
    engine::Log::info("[UIMemberLevel] opened with " + std::to_string(shown) + " members");
    if (UIController* open = mOpenController.get()) open->resetAndPlay(false);
    if (world) world->playSE(SoundEffect::Show);
    (void)startSequence(seq_MemberLevel(), "seq_MemberLevel");
}

bool UIMemberLevel::setMember(int slot, const CharaRecord* record) {
    if (!record) return false;
    const World* world = mWorld.get();
    if (const RumbletManager* manager = world ? world->getRumbletManager() : nullptr) {
        const engine::Sprite sprite = manager->getRumbletSprite(record->id);
        mRumbletBGs[slot]->setSprite(sprite);
        if (UIElement* inner = mRumbletBGs[slot]->mChild.get()) inner->setSprite(sprite);
    }
    const bool top = record->level >= cTopLevel;
    // An old value above the new one means a level was crossed: at level 5 with prevExp 80 and exp
    // 20, the panel opens at 4 and the count raises it to 5. This has to be set before setExp,
    // which compares against it.
    mShownLevels[slot] = top ? cTopLevel : record->prevExp > record->exp ? record->level - 1 : record->level;
    mLevels[slot]->setText(RumbletManager::GetLevelText(mShownLevels[slot]));
    engine::Log::info("[UIMemberLevel] slot " + std::to_string(slot) + ": " + RumbletManager::GetCharaName(record->id) +
                      " " + RumbletManager::GetLevelText(mShownLevels[slot]) + ", " + std::to_string(record->prevExp) +
                      " to " + std::to_string(record->exp));
    setExp(slot, top ? cLevelExp : float(record->prevExp), record->level);
    return true;
}

void UIMemberLevel::setExp(int slot, float value, int level) {
    const auto& pips = mExpPips[slot];
    if (level >= cTopLevel) {
        for (const std::unique_ptr<UIElement>& pip : pips) {
            pip->setActive(true);
            pip->setFill(1.0f);
        }
        mMembers[slot]->setText(UIMessages::format(cRemainingMessage, "0"));
        return;
    }
    // Tested before the fmod below removes the overflow. The comparison with mShownLevels keeps
    // later steps of the same count from playing the level-up again.
    if (value >= cLevelExp && level != mShownLevels[slot]) showLevelUp(slot, level);
    value = std::fmod(value, cLevelExp);
    // If cLevelExp were 100 and cPipExp 20, a value of 130 would wrap to 30: top is 1, pip 0 is
    // full, pip 1 is half full and 70 remain.
    const int top = std::min(cPipCount - 1, int(std::floor(value / cPipExp)));
    for (int j = 0; j < cPipCount; ++j) {
        pips[j]->setActive(j <= top);
        // Below the top every pip is full, whatever an earlier count left.
        if (j < top) pips[j]->setFill(1.0f);
    }
    if (top >= 0) pips[top]->setFill(std::fmod(value, cPipExp) / cPipExp);
    const int remaining = int(std::floor(cLevelExp - value));
    mMembers[slot]->setText(UIMessages::format(cRemainingMessage, std::to_string(remaining)));
}

void UIMemberLevel::showLevelUp(int slot, int level) {
    const World* world = mWorld.get();
    if (AudioManager* audio = world ? world->getAudio() : nullptr) audio->playSE(SoundEffect::Gachaget);
    mShownLevels[slot] = level;
    mLevels[slot]->setText(RumbletManager::GetLevelText(level));
    mLevels[slot]->play(0, false);
    engine::Log::info("[UIMemberLevel] slot " + std::to_string(slot) + ": level up to " +
                      RumbletManager::GetLevelText(level));
}

void UIMemberLevel::fillExpPips(int slot) {
    for (const std::unique_ptr<UIElement>& pip : mExpPips[slot]) pip->setFill(1.0f);
}

bool UIMemberLevel::isTapped() const {
    const World* world = mWorld.get();
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    const TouchInput* input = ball ? ball->getInput() : nullptr;
    // Without a ball, a touch that begins still counts, or the screen could never close.
    if (!input) return UIManagerWindow::isClosingInput();
    return input->isPressed() || TouchInput::IsBackKey();
}

// Each step computes the value from elapsed instead of adding to the last one, so uneven frames do
// not shift the result. True means a tap ended the count and skipCount has already drawn the end
// values.
bool UIMemberLevel::countStep(float elapsed, bool tapTest) {
    for (int i = 0; i < cSlotCount; ++i) {
        const CharaRecord* record = getMember(i);
        if (!record) continue;
        if (record->level >= cTopLevel) {
            setExp(i, cLevelExp, cTopLevel);
            continue;
        }
        // If cLevelExp were 100, going from 80 to 20 would count from 80 to 120, and reaching 100
        // sets off the level-up in setExp. Equal values leave the bar still.
        const float end = float(record->exp < record->prevExp ? record->exp + int(cLevelExp) : record->exp);
        setExp(i, GameUtility::remapClamped(float(record->prevExp), end, elapsed, 0.0f, cCountSec), record->level);
    }
    if (!tapTest || !isTapped()) return false;
    skipCount();
    return true;
}

void UIMemberLevel::skipCount() {
    engine::Log::info("[UIMemberLevel] count skipped");
    for (int i = 0; i < cSlotCount; ++i) {
        const CharaRecord* record = getMember(i);
        if (!record) continue;
        fillExpPips(i);
        // exp is passed without the extra level, so setExp does not see the crossing. The next
        // line plays the level-up instead, unless the count had already done so.
        setExp(i, record->level >= cTopLevel ? cLevelExp : float(record->exp), record->level);
        if (record->exp < record->prevExp && mShownLevels[i] != record->level) showLevelUp(i, record->level);
    }
}

engine::Sequence UIMemberLevel::seq_MemberLevel() {
    co_await engine::wait::seconds(cPauseSec);
    float elapsed = 0.0f;
    bool skipped = countStep(elapsed, true);
    while (!skipped) {
        co_await engine::wait::frame();
        elapsed += engine::Time::deltaTime();
        if (elapsed >= cCountSec) {
            // The last step uses cCountSec itself, so the bar ends on the new value however far
            // the frame overshot.
            countStep(cCountSec, false);
            break;
        }
        skipped = countStep(elapsed, true);
    }
    // A frame passes so that the tap that skipped the count does not close the panel as well.
    co_await engine::wait::frame();
    co_await engine::wait::until([this] { return isTapped(); });
    if (UIController* close = mCloseController.get()) close->resetAndPlay(false);
    if (World* world = mWorld.get()) world->playSE(SoundEffect::Show);
    co_await engine::wait::seconds(cPauseSec);
    // The flag falls before the object is hidden: for one more cPauseSec the panel is still in the
    // scene while mIsActive is false.
    mIsActive = false;
    engine::Log::info("[UIMemberLevel] closed");
    co_await engine::wait::seconds(cPauseSec);
    sceneObject().setActive(false);
}

}  // namespace tw
