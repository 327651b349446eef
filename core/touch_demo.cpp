/*
 * Advances touch input once a frame and turns the resulting gesture into movement, sound and
 * effects. awake binds the input component and the two managers, start begins the music, and
 * update advances the TouchInput before reading it, so each gesture it answers belongs to the
 * current frame. Either manager may be absent: its sounds or effects are then skipped, while
 * dragging still works.
 */
#include "core/touch_demo.h"

#include "core/audio_manager.h"
#include "core/effect_manager.h"
#include "core/game_utility.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_library.h"

namespace tw {
namespace {

// The template is looked up first; without one the result is null and no search is made, so
// callers test their reference before use.
template <class T>
T* findOrCreateManager(engine::SceneManager& scenes, const char* name) {
    const engine::Template* source = scenes.library().getTemplate(name);
    return source ? GameUtility::findOrCreate<T>(scenes, name, *source, true) : nullptr;
}

}  // namespace

void TouchDemo::awake() {
    engine::SceneManager& scenes = sceneObject().manager();
    mInput = engine::Ref<TouchInput>(getComponent<TouchInput>());
    if (!mInput) mInput = engine::Ref<TouchInput>(&sceneObject().addComponent<TouchInput>());
    mAudio = engine::Ref<AudioManager>(findOrCreateManager<AudioManager>(scenes, "_Audio"));
    mEffect = engine::Ref<EffectManager>(findOrCreateManager<EffectManager>(scenes, "_EffectManager"));
}

void TouchDemo::start() {
    if (mAudio) mAudio->startBGM(StageTheme::HomeStage);
}

void TouchDemo::update() {
    if (!mInput) return;
    TouchInput& input = *mInput;
    input.updateInput();
    engine::Transform& body = transform();
    if (input.isPressed() && mAudio) mAudio->playSE(SoundEffect::Select);
    // The frame of first contact only plays the sound. On release the press count is already 0, so
    // the last step of a drag is not applied either.
    if (input.isPressing() && !input.isPressed()) {
        // One based unit of drag moves the object a hundredth of a metre over the ground.
        const engine::Vector2 drag = input.getDeltaPositionBased() * 0.01f;
        // Screen up becomes depth and height stays as it was: a based drag of (50, -20) moves the
        // object by 0.5 in x and -0.2 in z.
        body.setPosition(body.position() + engine::Vector3(drag.x, 0.0f, drag.y));
    }
    if (input.isReleased()) {
        engine::Log::info(engine::format("[TouchDemo] {0} at {1}, {2}", input.isFlicked() ? "flick" : "release",
                                         body.position().x, body.position().z));
        if (input.isFlicked()) {
            // The second finger still counts here because a release leaves secondTouch as the last
            // held frame set it.
            if (mAudio) mAudio->playSE(input.isFlickedMulti() ? SoundEffect::Jump01 : SoundEffect::Jump00);
            if (mEffect) mEffect->emit(EffectKind::Jump, body.position());
        } else if (mEffect) {
            mEffect->emitFollow(EffectKind::Snow, body.position(), EffectManager::cSnowRotation, sceneObject(),
                                engine::Vector3(0.0f, 0.3f, 0.0f), 0.4f);
        }
    }
    if (TouchInput::IsBackKey() && mAudio) {
        mAudio->playSE(SoundEffect::Cancel);
        // City switches to Home, and any other current track switches to City.
        mAudio->startBGM(mAudio->getCurrentTrack() == BgmTrack::City ? BgmTrack::Home : BgmTrack::City);
    }
}

}  // namespace tw
