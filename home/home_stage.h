#pragma once

#include "engine/scene/component.h"

namespace tw {

// The home hub's stage on "HomeGround": its shop, adventure and respawn
// points. The hub finds it when it enters the home hub and hands it out.
class HomeStage : public engine::Component {};

}  // namespace tw
