#include "home/home_stage.h"

#include "core/world.h"

namespace tw {

// Least form until the events build the list: nothing to choose.
engine::Sequence HomeStage::seq_SelectDecoration(int) {
    if (mWorld) mWorld->playSE(SoundEffect::Beep);
    co_return;
}

}  // namespace tw
