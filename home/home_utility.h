#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "ui/ui_button_ex.h"

namespace tw {

// Small helpers of the home hub's screens.
class HomeUtility {
public:
    // A button the scene lacks is never pressed.
    static bool isPressed(const engine::Ref<UIButtonEX>& button) { return button && button->isPressed(); }

    static engine::Color withAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace tw
