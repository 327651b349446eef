/*
 * Loads scenes and templates by name from JSON files under one root folder and keeps the parsed
 * results for later calls. Scenes can also be handed in ready-made through addScene. Parsing calls
 * back into findTemplate through mSources, so loading one file can load others in the middle of
 * its own parse. The pointers handed out lead to objects the library owns, and setRoot ends them
 * all.
 */
#include "engine/scene/scene_library.h"

#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

bool safeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.front() != '.';
}

}  // namespace

// The lambda holds this, so the library must stay at one address; registry and assets are held by
// reference and must outlive it.
SceneLibrary::SceneLibrary(const ComponentRegistry& registry, const AssetResolvers& assets)
    : mRoot(AssetPaths::root()),
      mSources{registry, assets,
               [this](std::string_view name, std::string& error) { return findTemplate(name, error); }} {}

void SceneLibrary::setRoot(std::filesystem::path root) {
    mRoot = std::move(root);
    mScenes.clear();
    mAddedSceneSources.clear();
    mTemplates.clear();
}

bool SceneLibrary::readFile(const char* folder, std::string_view name, std::string& text, std::string& file,
                            std::string& error) const {
    file = std::string(folder) + "/" + std::string(name) + ".json";
    if (!safeName(name)) {
        error = file + ": not a valid name";
        return false;
    }
    // Opens at the end so that tellg gives the size; a failed open and a failed tellg both count
    // as not found. Binary mode keeps that size equal to the bytes read.
    std::ifstream in(mRoot / folder / (std::string(name) + ".json"), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) {
        error = file + ": not found";
        return false;
    }
    text.resize(std::size_t(size));
    in.seekg(0);
    if (!in.read(text.data(), std::streamsize(size))) {
        error = file + ": unreadable";
        return false;
    }
    return true;
}

const std::vector<ObjectSpec>* SceneLibrary::scene(std::string_view name, std::string& error) {
    if (auto it = mScenes.find(name); it != mScenes.end()) return &it->second;
    std::string text;
    std::string file;
    if (!readFile("scenes", name, text, file, error)) return nullptr;
    // A failed parse isn't kept, so the next call for this scene reads the file again.
    auto roots = SceneFile::parse(text, file, SceneFile::Kind::Scene, mSources, error);
    if (!roots) return nullptr;
    return &mScenes.emplace(std::string(name), std::move(*roots)).first->second;
}

// sources is kept as a pointer and must outlive the scene's entry. Null also clears what an
// earlier scene of that name left, so sourcesOf falls back to the library's own.
void SceneLibrary::addScene(std::string name, std::vector<ObjectSpec> roots, const SceneFile::Sources* sources) {
    if (sources) {
        mAddedSceneSources.insert_or_assign(name, sources);
    } else if (auto it = mAddedSceneSources.find(name); it != mAddedSceneSources.end()) {
        mAddedSceneSources.erase(it);
    }
    mScenes.insert_or_assign(std::move(name), std::move(roots));
}

void SceneLibrary::removeScene(std::string_view name) {
    if (auto it = mScenes.find(name); it != mScenes.end()) mScenes.erase(it);
    if (auto it = mAddedSceneSources.find(name); it != mAddedSceneSources.end()) mAddedSceneSources.erase(it);
}

const SceneFile::Sources& SceneLibrary::sourcesOf(std::string_view scene) const {
    auto it = mAddedSceneSources.find(scene);
    return it == mAddedSceneSources.end() ? mSources : *it->second;
}

const Template* SceneLibrary::findTemplate(std::string_view name, std::string& error) {
    if (auto it = mTemplates.find(name); it != mTemplates.end()) {
        // Loading now means a reference cycle; the entry fills in shortly.
        if (it->second->loaded() || mLoading.count(name)) return it->second.get();
        error = "template '" + std::string(name) + "' failed to load";
        return nullptr;
    }
    // The entry goes in before the file is read, so that a cycle ends: A's field names B, B's
    // names A, and that inner call gets A's entry, still loading. The unique_ptr keeps its address
    // fixed while nested loads add more. After a failure it stays unloaded, and later calls are
    // refused without reading the file until setRoot clears it.
    Template& entry = *mTemplates.emplace(std::string(name), std::make_unique<Template>(std::string(name)))
                           .first->second;
    std::string text;
    std::string file;
    if (!readFile("templates", name, text, file, error)) return nullptr;
    mLoading.insert(std::string(name));
    std::string parseError;
    auto roots = SceneFile::parse(text, file, SceneFile::Kind::Template, mSources, parseError);
    mLoading.erase(mLoading.find(name));
    if (!roots) {
        error = parseError;
        return nullptr;
    }
    entry.setLoaded(file, std::move(roots->front()));
    return &entry;
}

const Template* SceneLibrary::getTemplate(std::string_view name) {
    std::string error;
    const Template* found = findTemplate(name, error);
    if (!found) Log::error("[SceneLibrary] " + error);
    return found;
}

std::vector<std::string> SceneLibrary::namesIn(const char* folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec passed, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(mRoot / folder, ec)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SceneLibrary::sceneNames() const { return namesIn("scenes"); }
std::vector<std::string> SceneLibrary::templateNames() const { return namesIn("templates"); }

}  // namespace engine
