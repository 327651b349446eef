#include "toys/self_rotater.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

namespace tw {

void SelfRotater::onEnable() {
    if (mStarted) return;
    mStarted = true;
    if (cIsRandomStart) transform().setLocalRotation(engine::euler(0.0f, float(engine::Random::range(0, 360)), 0.0f));
}

void SelfRotater::update() { transform().rotate(cAxis, cRotateSpeed * engine::Time::deltaTime() * 50.0f); }

// cRotateSpeed: 1 is 50 degrees a second. cAxis: local. cIsRandomStart: a
// random start angle about local y.
void SelfRotater::describe(engine::FieldRegistrar<SelfRotater>& r) {
    r.field("cRotateSpeed", &SelfRotater::cRotateSpeed)
        .field("cAxis", &SelfRotater::cAxis)
        .field("cIsRandomStart", &SelfRotater::cIsRandomStart);
}

}  // namespace tw
