#pragma once

#include "ball/decor_id.h"
#include "tools/figures/figure_part.h"

namespace figures {

// A decoration's parts on a ball of radius 1: hats on its top, wings on its
// back (+z). The game scales the decoration by the ball's radius and tips a
// hat backwards about the centre for the characters that wear it so.
Figure decorationFigure(tw::DecorID decor);

// Where a decoration's picture sees it from, in degrees: hats from the
// front and well above, so their brims show round; wings from the front
// and a little above, lit as they peek out beside a character.
struct ViewAngles {
    float pitch = 0.0f;
    float yaw = 0.0f;
};
ViewAngles decorationView(tw::DecorID decor);

}  // namespace figures
