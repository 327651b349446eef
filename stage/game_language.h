#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Display language; the value is stored in the save image.
#define TW_GAME_LANGUAGE_MEMBERS(X) X(JP, 0) X(EN) X(KR) X(CH) X(TW) X(FR) X(SP)
TW_ENUM(GameLanguage, std::int32_t, TW_GAME_LANGUAGE_MEMBERS)

}  // namespace tw
