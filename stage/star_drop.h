#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace tw {

// Offers a star drop in place of the stage's main star while the player
// holds none and has never spent one; otherwise it removes its object.
// It takes the main star's name, so whoever looks "Star" up finds the drop.
class StarDrop : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<StarDrop>& r);

    bool ReplaceWithMainStar = false;

protected:
    void awake() override;
};

}  // namespace tw
