/*
 * Keeps one process-wide override and works the root out afresh on each call, so a change takes
 * effect at the next root().
 */
#include "engine/storage/asset_paths.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path>& overrideSlot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

}  // namespace

std::filesystem::path AssetPaths::root() {
    if (overrideSlot()) return *overrideSlot();
    const char* fromEnv = std::getenv("TIDDLEWHIRL_ASSETS");
    // A variable set to the empty string counts as unset.
    if (fromEnv != nullptr && *fromEnv != '\0') return std::filesystem::path(fromEnv);
    return std::filesystem::path(TW_SOURCE_DIR "/assets");
}

void AssetPaths::setRoot(std::filesystem::path root) { overrideSlot() = std::move(root); }

void AssetPaths::resetRoot() { overrideSlot().reset(); }

}  // namespace engine
