/*
 * Small helpers that reach the touch input and the sound player through mWorld, answering false or
 * staying silent without them.
 */
#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/touch_input.h"
#include "core/world.h"

namespace tw {

bool HomeStage::isScreenHeld() const {
    const Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
    const TouchInput* input = ball ? ball->getInput() : nullptr;
    return input && input->isPressing();
}

void HomeStage::playSound(SoundEffect se) const {
    if (mWorld) mWorld->playSE(se);
}

}  // namespace tw
