#pragma once

#include "engine/storage/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bundles {

// Packs bundle folders into the files the content server hands out. Every
// sub-folder of a source root is one bundle, packed as OUT/<sub-folder>,
// so a folder is named as the game asks for its bundle ("gao",
// "hat_flower", "canyon"). A name found under two roots is refused: each
// bundle has one source. Files in OUT that no source makes any more are
// removed, so a dropped folder is no longer served.
class BundlePacker {
public:
    explicit BundlePacker(std::filesystem::path out) : mOut(std::move(out)) {}

    // The bundle names packed, in order; the first failure ends the packing.
    engine::Result<std::vector<std::string>> pack(const std::vector<std::filesystem::path>& roots) const;

    // Lower-case letters, digits and underscores, as bundle file names are.
    static bool isBundleName(const std::string& name);

private:
    std::filesystem::path mOut;
};

}  // namespace bundles
