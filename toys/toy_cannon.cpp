/*
 * Fires the ball from a turret in one sequence: hop, hatch, wait, shot, release. The turret's
 * rotation and the optional hatch and effect are gathered at setup, and each optional part is
 * checked before use. The sequence fetches the ball again after each wait, since it may have gone.
 * Releasing the cannon rewinds the hatch for the next ball.
 */
#include "toys/toy_cannon.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/audio_manager.h"
#include "core/game_utility_math.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/ui_controller.h"

namespace tw {

void ToyCannon::awake() {
    engine::Transform* turret = findPart(&transform(), "Turret");
    // Without a turret the hatch and effect stay empty and the rotation stays identity, so the
    // cannon still fires, along world z.
    if (!turret) return;
    mTurretRotation = turret->rotation();
    if (engine::Transform* hatch = findPart(turret, "Hatch")) {
        mHatch = hatch->sceneObject().getComponent<UIController>();
        if (!mHatch) {
            engine::Log::warning("[ToyCannon] " + sceneObject().name() +
                                 " has a \"Hatch\" without a UIController; it stays shut");
        }
    }
    if (engine::Transform* effect = findPart(turret, "FireEffect")) mFireEffect = &effect->sceneObject();
}

void ToyCannon::start() {
    if (engine::SceneObject* effect = mFireEffect.get()) effect->setActive(false);
}

engine::Vector3 ToyCannon::getPos() const { return transform().position(); }

ToyState ToyCannon::onBind(int, int) {
    (void)startSequence(seq_Fire(), "seq_Fire");
    return ToyState::Cannon;
}

void ToyCannon::release() {
    ToyBase::release();
    if (UIController* hatch = mHatch.get()) hatch->reset(false, false);
}

engine::Sequence ToyCannon::seq_Fire() {
    playToySE(SoundEffect::Rumbball);
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    const float start = engine::Time::time();
    const float end = start + cHopTime;
    Rumblet* ball = mRumblet.get();
    if (!ball) co_return;
    const engine::Vector3 from = ball->getPos();
    // The entry point is one unit above the cannon's origin along world y, however the cannon is
    // turned.
    const engine::Vector3 to = transform().position() + mEntryOffset;
    while (engine::Time::time() <= end) {
        const float t = GameUtility::getRangeRate(engine::Time::time(), start, end);
        // A straight path with an arc added on top. Halfway through, with the default Jump, the
        // ball is 0.8 above the midpoint of the line and at half its size.
        ball->setPos(from + (to - from) * t + engine::Vector3(0.0f, GameUtility::getArcHeight(Jump, t), 0.0f));
        ball->rotate(engine::Vector3(1.0f, 0.0f, 0.0f), cHopSpin * engine::Time::deltaTime());
        ball->setScale(1.0f - t);
        co_await step;
        ball = mRumblet.get();
        if (!ball) co_return;
    }
    ball->setPos(to);
    if (UIController* hatch = mHatch.get()) hatch->resetAndPlay(false);
    RumbletCam* camera = ball->getCamera();
    // The zoom is read before it is set to 0, so that the shot can put the same value back.
    const float zoom = camera ? camera->getCameraZoomRatio() : 0.0f;
    if (camera) camera->setCameraZoom(0.0f);
    if (AudioManager* audio = ball->getAudio()) audio->playSE(SoundEffect::CannonHatch);
    report("opens its hatch; the camera zooms in to 0");

    co_await engine::wait::seconds(cHatchWait);
    ball = mRumblet.get();
    if (!ball) co_return;
    // The pivot offset stays in world axes and only the muzzle offset turns with the turret. For
    // an unturned turret the ball starts at (0, 1.106, 0.8) from the cannon's origin.
    ball->setPos(transform().position() + mPivotOffset + engine::rotate(mTurretRotation, mMuzzleOffset));
    // The cannon's rotation, on top of the turret's world rotation: it counts twice, and stages rely on it.
    ball->setShootRotate(transform().rotation());
    // Undoes the hop's shrinking; without it the ball would fly off at almost no size.
    ball->setScale(1.0f);
    // The speed lies along the turret's z axis as it was at setup, already turned into world axes.
    ball->shoot(engine::rotate(mTurretRotation, engine::Vector3(0.0f, 0.0f, Power)), cShotSpin);
    notify(ToyAct::Launch);
    if (AudioManager* audio = ball->getAudio()) audio->playSE(SoundEffect::Cannon);
    if (camera) {
        camera->setCameraZoom(zoom);
        camera->shakeCamera(cShake);
    }
    if (engine::SceneObject* effect = mFireEffect.get()) effect->setActive(true);
    report(engine::format("fires; the camera zooms back to {0} and shakes {1}", zoom, cShake));

    // The ball leaves its toy state a frame after the shot, not within it, and is fetched again
    // because it may be gone by then.
    co_await engine::wait::frame();
    if (Rumblet* left = mRumblet.get()) left->releaseToyState();
}

// Power: launch speed. Jump: the hop's height at its middle.
void ToyCannon::describe(engine::FieldRegistrar<ToyCannon>& r) {
    r.field("Power", &ToyCannon::Power).field("Jump", &ToyCannon::Jump);
}

}  // namespace tw
