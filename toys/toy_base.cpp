/*
 * Runs the bind cycle shared by the toys and offers sequences for moving a held ball. startBind()
 * records the ball and registers the toy for release before asking onBind() for the answer, and
 * release() makes the toy available again. One observer, shared by all toys, hears of takes,
 * launches and releases through notify().
 */
#include "toys/toy_base.h"

#include "ball/rumblet.h"
#include "core/audio_manager.h"
#include "core/game_utility_math.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "stage/field_obj_manager.h"

namespace tw {
namespace {

// Not owned: whoever sets it must clear it with setObserver(nullptr) before the observer is
// destroyed.
ToyObserver* gObserver = nullptr;

}  // namespace

void ToyBase::setObserver(ToyObserver* observer) { gObserver = observer; }

ToyState ToyBase::startBind(Rumblet& ball, int contactPart, int reserved) {
    if (mIsBound) return ToyState::None;
    // Set before onBind() and kept even if that declines, so a repeated contact gets None until
    // release().
    mIsBound = true;
    mRumblet = &ball;
    World* world = ball.getWorld();
    FieldObjManager* manager = world ? world->getFieldObjManager() : nullptr;
    if (manager) {
        manager->registerToRelease(*this);
    } else {
        // Nothing will release this toy: it keeps refusing the ball.
        engine::Log::warning("[ToyBase] " + sceneObject().name() + " found no field object manager to release it");
    }
    mAudio = ball.getAudio();
    const ToyState state = onBind(contactPart, reserved);
    if (state != ToyState::None) notify(ToyAct::Take);
    return state;
}

void ToyBase::release() {
    // mRumblet is kept, so the observer still learns which ball the toy had.
    mIsBound = false;
    notify(ToyAct::Release);
}

ToyState ToyBase::onBind(int, int) { return ToyState::None; }

void ToyBase::playToySE(SoundEffect se) {
    if (AudioManager* audio = mAudio.get()) audio->playSE(se);
}

engine::Sequence ToyBase::seq_MoveRumblet(engine::Vector3 from, engine::Vector3 to, float duration, float spinSpeed) {
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    const float start = engine::Time::time();
    for (;;) {
        // Fetched anew on each step because the ball may go away between steps.
        Rumblet* ball = mRumblet.get();
        if (!ball) co_return;
        // Progress comes from elapsed time, so uneven steps do not add up to an error: 0.05 s into
        // a 0.2 s move is a quarter of the way.
        const float t = GameUtility::divide(engine::Time::time() - start, duration);
        if (t > 1.0f) {
            // Steps rarely fall exactly on the end, so the ball is placed there explicitly.
            ball->setPos(to);
            co_return;
        }
        ball->setPos(from + (to - from) * t);
        ball->rotate(engine::Vector3(1.0f, 0.0f, 0.0f), spinSpeed * engine::Time::deltaTime());
        co_await step;
    }
}

engine::Transform* ToyBase::findPart(const engine::Transform* under, std::string_view path) const {
    engine::Transform* found = under ? under->find(path) : nullptr;
    if (!found) {
        engine::Log::warning("[" + className() + "] " + sceneObject().name() + " has no \"" + std::string(path) +
                             "\"; it goes on without it");
    }
    return found;
}

void ToyBase::report(std::string_view text) const {
    engine::Log::info("[" + className() + "] " + sceneObject().name() + " " + std::string(text));
}

engine::Sequence ToyBase::seq_SeatRumblet() {
    Rumblet* ball = mRumblet.get();
    if (!ball) co_return;
    const engine::Vector3 seat(0.0f, ball->getRadius(), 0.0f);
    // The target is worked out once at the start; a toy that moves during the ride is not
    // followed.
    co_await seq_MoveRumblet(ball->getPos(), transform().position() + seat, cSeatTime, cSeatSpin);
}

engine::Sequence ToyBase::seq_LaunchRumblet(engine::Vector3 velocity, engine::Quaternion rotation, float spin) {
    if (Rumblet* ball = mRumblet.get()) {
        ball->shoot(velocity, rotation, spin);
        notify(ToyAct::Launch);
    }
    co_await engine::wait::frame();
    // Looked up again because the ball may have gone during the frame waited.
    if (Rumblet* ball = mRumblet.get()) ball->releaseToyState();
}

void ToyBase::notify(ToyAct act) const {
    if (gObserver) gObserver->toyActed(*this, act, mRumblet.get());
}

}  // namespace tw
