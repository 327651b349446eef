#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// What the HUD is busy with; only Idle lets the ball aim and the HUD start
// another interaction. Move is declared but never entered.
#define TW_UI_STATE_MEMBERS(X) X(Invalid, -1) X(Idle, 0) X(Rotate) X(Move) X(Menu) X(GameMenu) X(Shop) X(Snap)
TW_ENUM(UIState, std::int32_t, TW_UI_STATE_MEMBERS)

}  // namespace tw
