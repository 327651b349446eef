#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The skill of the current shot: None before the first launch, Done once
// used up for this shot.
#define TW_SKILL_STATE_MEMBERS(X) X(None, 0) X(Ready) X(Reacting) X(Active) X(Done)
TW_ENUM(SkillState, std::int32_t, TW_SKILL_STATE_MEMBERS)

}  // namespace tw
