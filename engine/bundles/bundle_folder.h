#pragma once

#include "engine/storage/result.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// A bundle authored as a folder: templates/NAME.json, sprites/NAME.json and
// scenes/NAME.json, each file one entry named after it. Packing gives the
// same bytes as BundleWriter would for those entries (sorted by type, then
// name), so a packaged folder and a downloaded file load alike. Other files
// are left out.
class BundleFolder {
public:
    static Result<std::vector<std::uint8_t>> pack(const std::filesystem::path& folder);
};

}  // namespace engine
