#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Which part of a stage a themed surface is: the ground in the theme's own
// colour, walls darker, trim (paths, edges, posts) lighter, the sky lightest.
#define TW_THEME_TONE_MEMBERS(X) X(Ground) X(Wall) X(Trim) X(Sky)
TW_ENUM(ThemeTone, std::int32_t, TW_THEME_TONE_MEMBERS)

}  // namespace tw
