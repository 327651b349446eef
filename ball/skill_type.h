#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// When a skill acts: once on a tap, on every tap, all through the roll, or
// always without a tap.
#define TW_SKILL_TYPE_MEMBERS(X) X(Onetime, 0) X(Everytime) X(Rolling) X(Passive)
TW_ENUM(SkillType, std::int32_t, TW_SKILL_TYPE_MEMBERS)

}  // namespace tw
