/*
 * Turns the object in its own space by speed times frame time.
 */
#include "engine/scene/spinner.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Spinner::update() { transform().rotate(mAxis, mDegreesPerSecond * Time::deltaTime()); }

}  // namespace engine
