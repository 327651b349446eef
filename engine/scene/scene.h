#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its name and its root objects in document order.
class Scene {
public:
    explicit Scene(std::string name) : mName(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    const std::vector<SceneObject*>& roots() const { return mRoots; }
    int rootCount() const { return int(mRoots.size()); }

private:
    friend class SceneManager;

    std::string mName;
    std::vector<SceneObject*> mRoots;
};

}  // namespace engine
