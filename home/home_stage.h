#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace tw {

// The home hub's stage on "HomeGround": its shop, adventure and respawn
// points. The hub finds it when it enters the home hub and hands it out.
class HomeStage : public engine::Component {
public:
    // The stage the bingo challenge of that level (0 or more) asks to clear.
    static std::int32_t GetBingoClearedStageID(std::int32_t level);
};

}  // namespace tw
