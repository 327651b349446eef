#pragma once

#include "engine/base/enum_names.h"

namespace tw {

// Text languages of the message table; value + 1 is the language's column
// in the message file.
#define TW_LANGUAGE_MEMBERS(X) X(JP) X(EN) X(KR) X(CH) X(TW) X(FR) X(SP)
TW_ENUM(Language, int, TW_LANGUAGE_MEMBERS)
#undef TW_LANGUAGE_MEMBERS

}  // namespace tw
