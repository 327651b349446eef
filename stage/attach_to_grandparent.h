#pragma once

#include "engine/scene/component.h"

namespace tw {

// Moves its object one level up on its first frame, keeping its world
// placement; an object without a grandparent stays where it is.
class AttachToGrandparent : public engine::Component {
protected:
    void start() override;
};

}  // namespace tw
