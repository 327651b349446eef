#pragma once

#include "engine/bundles/bundle_asset_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One named asset of a bundle, still as its JSON text.
struct BundleEntry {
    BundleAssetType type = BundleAssetType::Template;
    std::string name;
    std::string data;
};

// What a packed bundle holds, in file order. Names are unique per type, so a
// sprite and a template may share one.
struct BundleContents {
    std::uint32_t checksum = 0;  // CRC-32 of the payload
    std::vector<BundleEntry> entries;
};

}  // namespace engine
