#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Each track's source child and cue sheet are named "BGM_" + member name.
#define TW_BGM_TRACK_MEMBERS(X)                                                                            \
    X(Invalid, -1) X(Home) X(City) X(Forest) X(Canyon) X(Ocean) X(Boss) X(Halloween) X(Harbor) X(Snowland) \
    X(Prologue) X(Max)
TW_ENUM(BgmTrack, std::int32_t, TW_BGM_TRACK_MEMBERS)

}  // namespace tw
