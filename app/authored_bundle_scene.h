#pragma once

#include "engine/scene/scene_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Bundle;
class SceneLibrary;
}  // namespace engine

namespace app {

// A scene the game would fetch in a bundle from the content server, taken
// from its authored folder (<assets>/bundles/NAME/scenes) instead, so the
// runner can play it offline. It is packed and read as a download would be,
// and lent to the scene library for as long as this object lives.
class AuthoredBundleScene {
public:
    // The folder under <root>/bundles whose scenes hold `scene`; empty when none does.
    static std::string findFolder(const std::filesystem::path& root, std::string_view scene);

    // False, with error, when the folder does not pack or read as a bundle.
    bool lend(engine::SceneLibrary& library, const std::string& folder, std::string_view scene, std::string& error);

private:
    std::shared_ptr<engine::Bundle> mBundle;
    std::shared_ptr<const engine::SceneFile::Sources> mSources;  // what the lent scene resolves through
};

}  // namespace app
