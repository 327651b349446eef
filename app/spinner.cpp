/*
 * Turns the transform by rate times frame time, so speed is independent of frame rate: 90 degrees
 * per second over 0.02 s is 1.8 degrees.
 */
#include "app/spinner.h"

#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace app {

void Spinner::update() { transform().rotate(mAxis, mDegreesPerSecond * engine::Time::deltaTime()); }

void Spinner::describe(engine::FieldRegistrar<Spinner>& r) {
    r.field("mAxis", &Spinner::mAxis).field("mDegreesPerSecond", &Spinner::mDegreesPerSecond);
}

}  // namespace app
