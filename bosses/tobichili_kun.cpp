#include "bosses/tobichili_kun.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace tw {
namespace {

float randomSign() { return engine::Random::range(0, 2) == 0 ? 1.0f : -1.0f; }

}  // namespace

void TobichiliKun::awake() {
    mStartLocalPosition = transform().localPosition();
    mStartLocalRotation = transform().localRotation();
}

void TobichiliKun::invoke() { (void)startSequence(scatter(), "scatter"); }

void TobichiliKun::reset() {
    sceneObject().setActive(true);
    transform().setLocalPosition(mStartLocalPosition);
    transform().setLocalRotation(mStartLocalRotation);
    // A piece invoked twice flies twice; both flights end here.
    stopAllSequences();
}

engine::Sequence TobichiliKun::scatter() {
    const float end = engine::Time::time() + cFlightTime;
    engine::Transform& t = transform();
    const engine::Vector3 push = t.parent() ? engine::rotate(t.parent()->rotation(), Direc) : Direc;
    const float tilt = engine::Random::range(0.0f, Angle);
    const float heading = float(engine::Random::range(0, 360));
    engine::Vector3 velocity =
        engine::rotate(engine::euler(tilt, heading, 0.0f), engine::Vector3(0.0f, Power, 0.0f)) + push * Power / 2.0f;
    const float a = engine::Random::range(RotateSpeedMin, RotateSpeedMax);
    const float signA = randomSign();
    const float b = engine::Random::range(RotateSpeedMin, RotateSpeedMax);
    const float signB = randomSign();
    const engine::Quaternion spin = engine::euler(a * signA, 0.0f, b * signB);
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    while (end > engine::Time::time()) {
        t.setPosition(t.position() + velocity);
        velocity += Gravity * cGravityShare;
        t.setLocalRotation(t.localRotation() * spin);
        co_await step;
    }
    sceneObject().setActive(false);
}

// Gravity: the flight's acceleration. Direc: an extra push in the parent's
// frame. Power: launch speed a physics step. Angle: the largest tilt.
// RotateSpeedMin/Max: the spin's range, degrees a physics step.
void TobichiliKun::describe(engine::FieldRegistrar<TobichiliKun>& r) {
    r.field("Gravity", &TobichiliKun::Gravity)
        .field("Direc", &TobichiliKun::Direc)
        .field("Power", &TobichiliKun::Power)
        .field("Angle", &TobichiliKun::Angle)
        .field("RotateSpeedMin", &TobichiliKun::RotateSpeedMin)
        .field("RotateSpeedMax", &TobichiliKun::RotateSpeedMax);
}

}  // namespace tw
