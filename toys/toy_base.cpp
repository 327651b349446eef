#include "toys/toy_base.h"

#include "ball/rumblet.h"
#include "core/audio_manager.h"
#include "core/world.h"
#include "stage/field_obj_manager.h"

namespace tw {

ToyState ToyBase::startBind(Rumblet& ball, int contactPart, int reserved) {
    if (mIsBound) return ToyState::None;
    mIsBound = true;
    mRumblet = &ball;
    mAudio = ball.getAudio();
    if (World* world = ball.getWorld(); world && world->getFieldObjManager()) {
        world->getFieldObjManager()->registerToy(*this);
    }
    return onBind(contactPart, reserved);
}

ToyState ToyBase::onBind(int, int) { return ToyState::None; }

}  // namespace tw
