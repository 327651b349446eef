#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Also the index of the effect's template and pool; Max is the count.
#define TW_EFFECT_KIND_MEMBERS(X) X(Jump, 0) X(Bomb) X(JumpWater) X(Dash) X(Ice) X(JumpPink) X(Snow) X(Max)
TW_ENUM(EffectKind, std::int32_t, TW_EFFECT_KIND_MEMBERS)

}  // namespace tw
