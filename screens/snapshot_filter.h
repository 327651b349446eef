#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The snapshot screen's colour filters; None shows the picture as it is.
#define TW_SNAPSHOT_FILTER_MEMBERS(X) X(None, 0) X(Sepia) X(Mono) X(Warm) X(Cool)
TW_ENUM(SnapshotFilter, std::int32_t, TW_SNAPSHOT_FILTER_MEMBERS)

}  // namespace tw
