#pragma once

#include <map>

namespace engine {

class Component;
class SceneObject;

// Source-to-copy pairs of a cloned tree, so references inside the tree point
// at the copy and references outside it stay as they were.
struct ObjectRemap {
    std::map<const SceneObject*, SceneObject*> objects;
    std::map<const Component*, Component*> components;

    SceneObject* map(SceneObject* source) const {
        auto it = objects.find(source);
        return it == objects.end() ? source : it->second;
    }
    Component* map(Component* source) const {
        auto it = components.find(source);
        return it == components.end() ? source : it->second;
    }
};

}  // namespace engine
