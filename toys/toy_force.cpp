#include "toys/toy_force.h"

#include "ball/rumblet.h"
#include "engine/base/quaternion_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

namespace tw {

ToyState ToyForce::onBind(int, int) {
    const engine::Vector3 push = TransformDirection ? engine::rotate(transform().rotation(), cPushForce) : cPushForce;
    if (Rumblet* ball = mRumblet.get()) ball->addForce(push);
    if (Sound != SoundEffect::None) playToySE(Sound);
    notify(ToyAct::Push);
    return ToyState::None;
}

// cPushForce: the push, an impulse. Sound: played with it. TransformDirection:
// the push is in the pad's own axes.
void ToyForce::describe(engine::FieldRegistrar<ToyForce>& r) {
    r.field("cPushForce", &ToyForce::cPushForce)
        .field("Sound", &ToyForce::Sound)
        .field("TransformDirection", &ToyForce::TransformDirection);
}

}  // namespace tw
