#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The root of the packaged, read-only assets (scenes, templates, resources,
// settings.json). A root set here wins over env TIDDLEWHIRL_ASSETS, which
// wins over the source tree's assets/ folder.
class AssetPaths {
public:
    static std::filesystem::path root();
    static void setRoot(std::filesystem::path root);
    static void resetRoot();
};

}  // namespace engine
