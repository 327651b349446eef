/*
 * Starts a set of UI controllers when a ball binds, then optionally holds and re-shoots the ball,
 * prolongs the shot and moves the return point. awake() collects the controllers, onBind() starts
 * the activate() sequence and answers the ball, and activate() carries out the optional steps in
 * order.
 */
#include "toys/toy_activator.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "online/debug_engine.h"
#include "ui/ui_controller.h"

namespace tw {

void ToyActivator::awake() {
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        engine::SceneObject* target = Targets[i].get();
        if (!target) {
            engine::Log::warning(engine::format("[ToyActivator] {0} has an empty Targets entry {1}; it is skipped",
                                                sceneObject().name(), int(i)));
            continue;
        }
        // Targets without a controller are left out silently, so indices here need not match those
        // in Targets.
        if (UIController* controller = target->getComponent<UIController>()) mTargetController.emplace_back(controller);
    }
}

ToyState ToyActivator::onBind(int, int) {
    DebugEngine::WARNING(!mTargetController.empty(), "mTargetController is empty");
    (void)startSequence(activate(), "activate");
    // Wait holds the ball until activate() launches it; None lets it fly on while the sequence
    // still runs.
    return IsPauseRumblet ? ToyState::Wait : ToyState::None;
}

void ToyActivator::release() {
    // Skipping the base call leaves mIsBound set, so startBind() keeps answering None, and no
    // Release is notified.
    if (!ActiveOnlyOnce) ToyBase::release();
}

engine::Sequence ToyActivator::activate() {
    if (SoundEffect != tw::SoundEffect::None) playToySE(SoundEffect);
    int played = 0;
    for (const engine::Ref<UIController>& controller : mTargetController) {
        if (UIController* target = controller.get()) {
            target->play(false);
            ++played;
        }
    }
    report(engine::format("sets {0} targets going", played));
    if (IsPauseRumblet) {
        co_await engine::wait::seconds(PauseFrame);
        // Rotation and ball are read after the pause, so the shot follows the activator's current
        // heading and a ball that has gone is noticed.
        const engine::Quaternion rotation = transform().rotation();
        Rumblet* ball = mRumblet.get();
        if (ball && ReshootVelocity.z > cDashSpeed) {
            ball->emitDashEffect(rotation);
            report("shows the dash effect");
        }
        co_await seq_LaunchRumblet(ReshootVelocity, rotation, cReshootSpin);
    }
    if (ActivateGimmickTime) keepShotAlive();
    if (ChangeLastPosition) {
        if (Rumblet* ball = mRumblet.get()) moveReturnPoint(*ball);
    }
}

void ToyActivator::keepShotAlive() const {
    World* world = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    if (!world) {
        engine::Log::warning("[ToyActivator] " + sceneObject().name() + " finds no \"_World\"; the shot may end early");
        return;
    }
    world->setMovingGimmick(GimmickTime);
    report(engine::format("keeps the shot going for {0} s", GimmickTime));
}

void ToyActivator::moveReturnPoint(Rumblet& ball) const {
    // A zero or negative z puts the point behind the activator. With no rotation, a radius of 0.5
    // and z = 0, the offset is (0, 0.5, -2).
    const float side = ReshootVelocity.z > 0.0f ? cReturnDistance : -cReturnDistance;
    ball.setLastPositionDirect(transform().position() +
                               engine::rotate(transform().rotation(), engine::Vector3(0.0f, ball.getRadius(), side)));
}

}  // namespace tw
