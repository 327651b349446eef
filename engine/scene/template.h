#pragma once

#include "engine/scene/object_spec.h"
#include "engine/scene/scene_file.h"

#include <string>

namespace engine {

// An object tree kept as data (assets/templates/NAME.json), instantiated as
// live copies. A template whose file failed to load stays as an empty entry
// so references to it never dangle; instantiating it is refused.
class Template {
public:
    explicit Template(std::string name) : mName(std::move(name)) {}

    const std::string& name() const { return mName; }
    const std::string& file() const { return mFile; }
    bool loaded() const { return mLoaded; }
    const ObjectSpec& root() const { return mRoot; }
    // Where the root's references resolve when instantiated; null for the
    // packaged assets. A bundle's templates name their bundle's.
    const SceneFile::Sources* sources() const { return mSources; }

    void setLoaded(std::string file, ObjectSpec root, const SceneFile::Sources* sources = nullptr) {
        mFile = std::move(file);
        mRoot = std::move(root);
        mSources = sources;
        mLoaded = true;
    }

private:
    std::string mName;
    std::string mFile;
    bool mLoaded = false;
    ObjectSpec mRoot;
    const SceneFile::Sources* mSources = nullptr;
};

}  // namespace engine
