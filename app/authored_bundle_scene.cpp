/*
 * Finds an authored bundle folder that holds a scene, then packs it, reads it back, builds a
 * bundle and adds the scene to the library. Each stage of lend works on the result of the one
 * before, and the first failure fills the error text and ends the call. The bundle and its sources
 * stay in members because the library is handed a bare pointer to the sources.
 */
#include "app/authored_bundle_scene.h"

#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_folder.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/scene/scene_library.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace app {
namespace {

// Where the packaged copy of a folder answers, so the bundle is named as in the game.
constexpr std::string_view cPackageAddress = "jar:file:///tiddlewhirl.apk!/assets/";

}  // namespace

std::string AuthoredBundleScene::findFolder(const std::filesystem::path& root, std::string_view scene) {
    std::error_code error;
    std::vector<std::string> folders;
    // With the error code passed in, a missing bundles folder gives an empty loop instead of an
    // exception, and the result is then an empty name.
    for (const auto& item : std::filesystem::directory_iterator(root / "bundles", error)) {
        if (item.is_directory()) folders.push_back(item.path().filename().string());
    }
    // The first by name, so two runs pick the same one.
    std::sort(folders.begin(), folders.end());
    const std::string file = std::string(scene) + ".json";
    for (const std::string& folder : folders) {
        if (std::filesystem::is_regular_file(root / "bundles" / folder / "scenes" / file, error)) return folder;
    }
    return {};
}

bool AuthoredBundleScene::lend(engine::SceneLibrary& library, const std::string& folder, std::string_view scene,
                               std::string& error) {
    const auto packed = engine::BundleFolder::pack(library.root() / "bundles" / folder);
    if (!packed) {
        error = "bundle " + folder + ": " + packed.error();
        return false;
    }
    const auto contents = engine::BundleReader::read(packed.value());
    if (!contents) {
        error = "bundle " + folder + ": " + contents.error();
        return false;
    }
    auto built = engine::Bundle::build(std::string(cPackageAddress) + folder, contents.value(), library.sources());
    if (!built) {
        error = "bundle " + folder + ": " + built.error();
        return false;
    }
    mBundle = std::move(built).value();
    // The roots belong to mBundle, so the bundle is stored before they are looked up.
    const std::vector<engine::ObjectSpec>* roots = mBundle->scene(scene);
    if (!roots) {
        error = "bundle " + folder + " holds no scene " + std::string(scene);
        return false;
    }
    // This member must outlive the library's use of the scene. Lending again from the same object
    // replaces it, so use one object for each lent scene.
    mSources = mBundle->sources();
    library.addScene(std::string(scene), *roots, mSources.get());
    return true;
}

}  // namespace app
