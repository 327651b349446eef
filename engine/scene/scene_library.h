#pragma once

#include "engine/scene/object_spec.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/template.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetResolvers;
class ComponentRegistry;

// Scene files (<root>/scenes/NAME.json) and template files
// (<root>/templates/NAME.json), parsed and checked on first use and kept.
// Templates a file refers to load with it; a cycle of references is fine.
class SceneLibrary {
public:
    SceneLibrary(const ComponentRegistry& registry, const AssetResolvers& assets);
    SceneLibrary(const SceneLibrary&) = delete;
    SceneLibrary& operator=(const SceneLibrary&) = delete;

    // Defaults to the packaged assets root; forgets everything loaded.
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return mRoot; }

    // Null with error set when missing or malformed.
    const std::vector<ObjectSpec>* scene(std::string_view name, std::string& error);
    // A scene that came from elsewhere (an asset bundle), already checked. It
    // answers to its name in place of any file until removed or the root
    // changes; its references resolve through sources (which the caller
    // keeps alive meanwhile), or the packaged assets when null.
    void addScene(std::string name, std::vector<ObjectSpec> roots, const SceneFile::Sources* sources = nullptr);
    void removeScene(std::string_view name);
    const Template* findTemplate(std::string_view name, std::string& error);
    // Logs the error; for game code that names a template.
    const Template* getTemplate(std::string_view name);

    // Names of every file present, sorted.
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;

    const SceneFile::Sources& sources() const { return mSources; }
    // Where a scene's references resolve when it is built.
    const SceneFile::Sources& sourcesOf(std::string_view scene) const;

private:
    std::vector<std::string> namesIn(const char* folder) const;
    bool readFile(const char* folder, std::string_view name, std::string& text, std::string& file,
                  std::string& error) const;

    std::filesystem::path mRoot;
    SceneFile::Sources mSources;
    std::map<std::string, std::vector<ObjectSpec>, std::less<>> mScenes;
    std::map<std::string, const SceneFile::Sources*, std::less<>> mAddedSceneSources;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> mTemplates;
    std::set<std::string, std::less<>> mLoading;
};

}  // namespace engine
