#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace engine {

// What one entry of a bundle holds; the values are the bytes of the packed format.
#define BUNDLE_ASSET_TYPE_MEMBERS(X) X(Template, 1) X(Sprite, 2) X(Scene, 3)
TW_ENUM(BundleAssetType, std::uint8_t, BUNDLE_ASSET_TYPE_MEMBERS)
#undef BUNDLE_ASSET_TYPE_MEMBERS

}  // namespace engine
