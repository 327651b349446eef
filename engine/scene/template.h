#pragma once

#include "engine/scene/object_spec.h"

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

    void setLoaded(std::string file, ObjectSpec root) {
        mFile = std::move(file);
        mRoot = std::move(root);
        mLoaded = true;
    }

private:
    std::string mName;
    std::string mFile;
    bool mLoaded = false;
    ObjectSpec mRoot;
};

}  // namespace engine
