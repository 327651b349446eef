/*
 * Places the circle's figures once every party slot reports its member as loaded.
 */
#include "home/home_stage.h"

namespace tw {

engine::Sequence HomeStage::seq_PlaceCircleMembers() {
    for (int slot = 0; slot < cPartySlots; ++slot) {
        co_await engine::wait::until([this, slot] { return isMemberLoaded(slot); });
    }
    createCircleMembers();
}

}  // namespace tw
