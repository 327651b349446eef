/*
 * Throws an object along a tilted direction, spinning and falling, then switches it off. awake
 * saves the local pose before any flight can change it, invoke starts the flight as a sequence,
 * and reset ends it and restores that pose. mFlight links the two calls, since both stop the
 * flight it holds first.
 */
#include "bosses/tobichili_kun.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"

namespace tw {

void TobichiliKun::awake() {
    mStartPosition = transform().localPosition();
    mStartRotation = transform().localRotation();
}

void TobichiliKun::invoke() {
    // Two flights at once would both move the object. The pose is not restored here, so a repeated
    // invoke starts from wherever the piece is now.
    stopSequence(mFlight);
    mFlight = startSequence(seq_Flight(), "seq_Flight");
}

void TobichiliKun::reset() {
    // Must come before the pose is restored, or a running flight would carry the piece away again
    // on its next step.
    stopSequence(mFlight);
    sceneObject().setActive(true);
    transform().setLocalPosition(mStartPosition);
    transform().setLocalRotation(mStartRotation);
}

engine::Sequence TobichiliKun::seq_Flight() {
    const engine::Quaternion lean = engine::angleAxis(Angle, engine::Vector3(1, 0, 0));
    // Direc gives only the heading, as it is normalised; Power alone sets the launch speed. With
    // Direc straight up and Angle 60, the heading is 0.5 up and 0.87 along the z axis.
    engine::Vector3 velocity = engine::rotate(lean, engine::normalize(Direc)) * Power;
    const float spin = engine::Random::range(RotateSpeedMin, RotateSpeedMax);
    const float hideAt = engine::Time::time() + cHideSec;
    while (engine::Time::time() < hideAt) {
        co_await engine::wait::fixedStep();
        const float dt = engine::Time::deltaTime();
        velocity += Gravity * dt;
        transform().setPosition(transform().position() + velocity * dt);
        transform().rotate(engine::Vector3(1, 0, 0), spin * dt);
    }
    // Hiding stops this flight with the object.
    sceneObject().setActive(false);
}

void TobichiliKun::describe(engine::FieldRegistrar<TobichiliKun>& r) {
    r.field("Gravity", &TobichiliKun::Gravity)
        .field("Direc", &TobichiliKun::Direc)
        .field("Power", &TobichiliKun::Power)
        .field("Angle", &TobichiliKun::Angle)
        .field("RotateSpeedMin", &TobichiliKun::RotateSpeedMin)
        .field("RotateSpeedMax", &TobichiliKun::RotateSpeedMax);
}

}  // namespace tw
