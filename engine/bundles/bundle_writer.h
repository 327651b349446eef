#pragma once

#include "engine/bundles/bundle_contents.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Packs named assets into the bytes BundleReader reads: for authoring
// bundles and for tests. Entries keep the order they were added in.
class BundleWriter {
public:
    // Names within the format's caps and unique per type; anything else is a programmer error.
    BundleWriter& add(BundleAssetType type, std::string name, std::string data);

    std::vector<std::uint8_t> bytes() const;

private:
    std::vector<BundleEntry> mEntries;
};

}  // namespace engine
