/*
 * Plays the capsule show for a drawn character, from the roll to the closed result panel.
 * seq_GachaOpen starts loading the model at once and lets seq_GachaRoll fill the time, waits for
 * whatever is still missing, and then calls revealCapsule; a character already owned goes on to
 * seq_GachaUpgrade. GachaOpenWaits carries the loading state through these steps, and the
 * CharaRecord passed along is the one an upgrade changes. The last steps reset the ball, door,
 * panel and shadow for the next capsule.
 */
#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumbball.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/effect_instance.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "home/gacha_open_waits.h"
#include "home/gacha_upgrade.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_messages.h"
#include "screens/ui_text_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_utility.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace tw {
namespace {

// Counted in game time, so holding the screen for the whole wait brings the switch after 2.2 real
// seconds.
constexpr float cCameraSwitchDelay = 4.4f;  // game seconds after the release
constexpr float cLandingTimeout = 10.0f;    // game seconds; a scene without ground under the capsule
constexpr float cHeldSpeed = 2.0f;

// The game's speed back to normal however the roll ends, a stopped sequence included.
struct NormalSpeedAfter {
    NormalSpeedAfter() = default;
    // A copy would set the speed back when it was destroyed, possibly in the middle of the roll.
    NormalSpeedAfter(const NormalSpeedAfter&) = delete;
    NormalSpeedAfter& operator=(const NormalSpeedAfter&) = delete;
    ~NormalSpeedAfter() { engine::Time::setTimeScale(1.0f); }
};

// "Yougot" rises with the character so the model does not cover it.
float yougotHeight(BallSize size) {
    switch (size) {
        case BallSize::Big: return 135.0f;
        case BallSize::Medium: return 67.5f;
        default: return 0.0f;
    }
}

}  // namespace

// record is still read and changed after many waits, so it must stay valid until the sequence
// ends.
engine::Sequence HomeStage::seq_GachaOpen(RumbletID chara, CharaRecord* record, bool isNew, DecorID decor) {
    const std::string name = RumbletManager::GetCharaName(chara);
    if (!record) {
        engine::Log::error("[HomeStage] seq_GachaOpen: no record of " + name + ": nothing to open");
        co_return;
    }
    std::string shown = name + (isNew ? " (new)" : " (owned)");
    if (decor != DecorID::Invalid) shown += " wearing " + RumbletManager::GetItemName(decor);
    engine::Log::info("[HomeStage] capsule opens: " + shown);
    // Lives in this sequence's frame, which outlasts the roll and the wait conditions that hold a
    // reference to it.
    GachaOpenWaits waits(*this, chara, decor);
    // Comes before the door and the roll, so that their running time hides as much of the loading
    // as possible.
    waits.loadChara();
    setGachaResultPanel(chara, *record);
    if (mGlassDoorAnim) mGlassDoorAnim->resetAndPlay(false);
    playSound(SoundEffect::Gachahatch);
    co_await engine::wait::seconds(0.25f);

    // Tells whether the roll has already asked for the decoration, so that it is not requested
    // twice.
    bool decorRequested = false;
    co_await seq_GachaRoll(waits, decorRequested);

    engine::SequenceHandle notice;
    // Remembered because the loading state changes later, while the message hidden at the end must
    // be the one shown here.
    const bool noticeShown = !waits.isCharaLoaded();
    if (noticeShown) {
        notice = startSequence(seq_ShowHomeMessage(UIMessages::get(49), 2), "seq_ShowHomeMessage");
        // Settled covers a failed load as well, so a missing model delays the show but does not
        // stop it.
        co_await engine::wait::until([&waits] { return waits.isCharaSettled(); });
        if (!waits.isCharaLoaded()) engine::Log::warning("[HomeStage] no model of " + name + ": it comes out bare");
    }
    if (decor != DecorID::Invalid && !waits.isDecorLoaded()) {
        // The roll asks for the decoration only once the model is in. When the model came too late
        // for that, the request is made here.
        if (!decorRequested) waits.loadDecor();
        co_await engine::wait::until([&waits] { return waits.isDecorSettled(); });
    }

    revealCapsule(chara, *record, isNew, decor);
    // Taps are not looked at for a second, so one left over from the roll does not close the
    // result unseen.
    co_await engine::wait::seconds(1.0f);

    for (;;) {
        // Looked at before the tap test, and the continue skips that test, so a press on the share
        // button does not also close the result.
        UIButtonEX* share = mGachaResultShareButton.get();
        if (share && share->isPressed()) {
            playSound(SoundEffect::Screenshot);
            share->disablePress();
            share->setActive(false);  // kept out of the picture
            co_await seq_Share(UIMessages::format(83, name), true);
            if (mGachaResultShareButton) mGachaResultShareButton->setActive(true);
            // Gives the touch that ended the sharing a frame to pass before taps are read again.
            co_await engine::wait::frame();
            continue;
        }
        if (isTapped()) break;
        co_await engine::wait::frame();
    }

    stopSequence(notice);
    // With no button at all seq_GachaUpgrade would wait for a choice forever. One missing button
    // is enough to skip the raise.
    const bool canAsk = std::ranges::all_of(mHomeAskButtons, [](const auto& button) { return bool(button); });
    if (!isNew && !canAsk) engine::Log::warning("[HomeStage] no answer buttons: " + name + " goes without a raise");
    if (isNew || !canAsk) {
        if (noticeShown) hideHomeMessage();
    } else {
        co_await seq_ShowHomeMessage(UIMessages::get(14000), 3);
        co_await seq_GachaUpgrade(chara, *record);
        // seq_GachaUpgrade leaves its result message on screen, and this tap is the player's sign
        // that it has been read.
        co_await engine::wait::until([&waits] { return waits.isTapped(); });
        hideHomeMessage();
        co_await engine::wait::seconds(1.0f);
    }

    if (mGachaParticle) mGachaParticle->setActive(false);
    if (mGachaResultPanel) {
        mGachaResultPanel->reset(0);
        mGachaResultPanel->setActive(false);
    }
    // The shadow was moved under the capsule for the reveal and goes back to its parking place.
    if (mUiCH) mUiCH->updateBlobShadow(mShadowParkPos);
    if (mGachaBall) mGachaBall->reset();
    if (mGlassDoorAnim) mGlassDoorAnim->reset(false, false);
    engine::Log::info("[HomeStage] capsule closed");
}

// One step a physics step while the capsule rolls: holding the screen runs
// the game at double speed, and the camera moves on to the landing spot
// once its time has passed.
engine::Sequence HomeStage::seq_GachaRoll(GachaOpenWaits& waits, bool& decorRequested) {
    setCameraTarget(mGachaRollCameraPos, mGachaRollCameraRot);
    // Without a capsule the roll is over at once and the show goes straight on to the reveal.
    if (!mGachaBall) co_return;
    mGachaBall->invoke();
    const float released = engine::Time::time();
    float cameraSwitch = released + cCameraSwitchDelay;
    // Its destructor runs when this sequence ends or is stopped, which covers the break, the
    // landing and a cut-off scene.
    const NormalSpeedAfter normalSpeed;
    auto step = engine::wait::fixedStep();
    // The ball is tested at each step because it may go away with the scene between two of them.
    while (mGachaBall && mGachaBall->isAvailable()) {
        if (engine::Time::time() - released >= cLandingTimeout) {
            engine::Log::warning("[HomeStage] the capsule found no ground in 10 s: it lands where it is");
            // Ends the roll by hand, so that the reveal still has a place to happen.
            mGachaBall->fixRigidBody();
            break;
        }
        // Set at each step, so letting go of the screen brings normal speed back at the next one.
        engine::Time::setTimeScale(isScreenHeld() ? cHeldSpeed : 1.0f);
        if (cameraSwitch < engine::Time::time()) {
            setCameraTarget(mGachaTrayCameraPos, mBoxCameraRot);
            // No game time passes this value, so the camera switches only once.
            cameraSwitch = std::numeric_limits<float>::max();
        }
        // The decoration waits for the model, and the flag keeps later steps from asking again.
        if (waits.decor() != DecorID::Invalid && waits.isCharaLoaded() && !decorRequested) {
            waits.loadDecor();
            decorRequested = true;
        }
        co_await step;
    }
}

void HomeStage::revealCapsule(RumbletID chara, const CharaRecord& record, bool isNew, DecorID decor) {
    // Without a capsule the shadow and the effect fall back to the origin.
    engine::Vector3 at{0.0f};
    if (Rumbball* capsule = mGachaBall.get()) {
        // The character has to be inside before bang opens the capsule.
        capsule->setInnerChara(chara, decor);
        capsule->bang();
        at = capsule->getPos();
    }
    if (mUiCH) mUiCH->updateBlobShadow(at);
    if (mGachaResultPanel) {
        mGachaResultPanel->setActive(true);
        mGachaResultPanel->play(0, false);
    }
    // Takes x and z from the capsule but a fixed height: one resting at (2, 0.4, 3) puts the
    // effect at (2, 1, 3).
    if (mGachaEffect) mGachaEffect->setActive(true, engine::Vector3(at.x, 1.0f, at.z));
    if (mGachaParticle) mGachaParticle->setActive(true);
    if (mGachaResultRing) mGachaResultRing->resetAndPlay(false);
    if (mGachaResultYougot) UIUtility::setLocalY(mGachaResultYougot->transform(), yougotHeight(record.size));
    if (mGachaResultIsNew) mGachaResultIsNew->setActive(isNew);
    engine::Log::info("[HomeStage] capsule revealed: " + RumbletManager::GetCharaName(chara) +
                      (isNew ? " (new)" : " (owned)"));
    playSound(SoundEffect::Gachaget);
}

// The three answer buttons offer the raises; a capped power or skill only
// beeps, and of several taken in one frame the last counts.
engine::Sequence HomeStage::seq_GachaUpgrade(RumbletID chara, CharaRecord& record) {
    showHomeAsk(gacha_upgrade::cChoices);
    for (int i = 0; i < gacha_upgrade::cChoices; ++i) {
        if (UIButtonEX* button = mHomeAskButtons[std::size_t(i)].get()) {
            // fromIndex is dereferenced untested here and below, so each index under cChoices must
            // have an upgrade.
            button->setSubText(gacha_upgrade::buttonText(*gacha_upgrade::fromIndex(i), record));
        }
    }
    std::optional<GachaUpgrade> choice;
    while (!choice) {
        for (int i = 0; i < gacha_upgrade::cChoices; ++i) {
            UIButtonEX* button = mHomeAskButtons[std::size_t(i)].get();
            if (!button || !button->isPressed()) continue;
            // Clears the press, so a refused button beeps once and not in every frame it is held.
            button->disablePress();
            const GachaUpgrade offered = *gacha_upgrade::fromIndex(i);
            if (gacha_upgrade::isRefused(offered, record)) {
                playSound(SoundEffect::Beep);
            } else {
                choice = offered;
            }
        }
        co_await engine::wait::frame();
    }
    // Writes the raise into the record itself, which is why the panel is filled again right after
    // and the result text is built from it later.
    const int value = gacha_upgrade::raise(*choice, record);
    setGachaResultPanel(chara, record);
    if (mSequenceData) {
        // Negative when the character is not in the party; otherwise its slot is brought up to
        // date before the save.
        const int slot = mSequenceData->isInMember(chara);
        if (slot >= 0) mSequenceData->downloadStatus(slot);
        playSound(SoundEffect::Skill);
        mSequenceData->SaveData();
    }
    if (mGachaResultRing) mGachaResultRing->resetAndPlay(false);
    engine::Log::info(std::string("[HomeStage] upgrade: ") + gacha_upgrade::statName(*choice) + " " +
                      std::to_string(value));
    co_await engine::wait::seconds(0.2f);
    // The answer buttons go before the result message, which stays up for the caller to hide.
    hideHomeAsk(gacha_upgrade::cChoices);
    co_await seq_ShowHomeMessage(gacha_upgrade::resultText(*choice, RumbletManager::GetCharaName(chara), record), 2);
}

}  // namespace tw
