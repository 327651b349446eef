#include "app/spinner.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace app {

void Spinner::update() { transform().rotate(mAxis, mDegreesPerSecond * engine::Time::deltaTime()); }

}  // namespace app
