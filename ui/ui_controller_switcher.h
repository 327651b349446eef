#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "ui/ui_controller.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tw {

// Mutually exclusive animations: the controllers on its own object, by
// ControllerID; plays one and rewinds the others.
class UIControllerSwitcher : public engine::Component {
public:
    // Every controller rewound and stopped; the one with `id` then plays forward.
    void switchAnimation(std::int32_t id);
    // Restarts the controller registered under id in that direction; an
    // unregistered id is logged and plays nothing.
    void playAnimation(std::int32_t id, bool reverse);

protected:
    void awake() override;

private:
    UIController* find(std::int32_t id) const;

    // Registration order matters to switchAnimation, so a small list, not a hash map.
    std::vector<std::pair<std::int32_t, engine::Ref<UIController>>> mControllers;
};

}  // namespace tw
