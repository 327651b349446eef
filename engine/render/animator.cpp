/*
 * Joins an animator's scene fields to its parameter store: awake pushes the loaded values through
 * the setters, and update sends out the frame's root motion while that is switched on.
 */
#include "engine/render/animator.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Animator::setSpeed(float speed) {
    mParameters.setSpeed(speed);
    // Read back, not copied from the argument: a non-finite speed is refused there, and both sides
    // must agree.
    mSpeed = mParameters.speed();
}

void Animator::setApplyRootMotion(bool apply) {
    mParameters.setApplyRootMotion(apply);
    mApplyRootMotion = mParameters.applyRootMotion();
}

void Animator::awake() {
    setSpeed(mSpeed);
    setApplyRootMotion(mApplyRootMotion);
}

void Animator::update() {
    if (!mApplyRootMotion) return;
    AnimatorMove move;
    move.deltaPosition = mParameters.rootMotionDelta();
    sceneObject().manager().sendAnimatorMove(sceneObject(), move);
}

void Animator::describe(FieldRegistrar<Animator>& r) {
    r.field("speed", &Animator::mSpeed).field("applyRootMotion", &Animator::mApplyRootMotion);
}

}  // namespace engine
