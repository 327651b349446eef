#pragma once

#include "engine/bundles/bundle_contents.h"
#include "engine/storage/result.h"

#include <cstdint>
#include <span>

namespace engine {

// Unpacks the bytes BundleWriter makes. Anything short, oversized,
// mismatched or left over refuses the whole bundle with the reason; it never
// reads past the end of the bytes.
class BundleReader {
public:
    static Result<BundleContents> read(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
