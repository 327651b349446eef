#pragma once

#include "engine/scene/object_remap.h"
#include "engine/scene/object_spec.h"
#include "engine/scene/scene_file.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class ComponentRegistry;
class SceneManager;
class SceneObject;
class Template;

// Makes detached live trees, with every object and component in place and
// every field set, but no hook run yet: the caller places them and the
// manager's activation then runs awake and onEnable depth-first.
class TreeBuilder {
public:
    // Fields were checked when the file loaded; a late failure (an object
    // that lost a component) is logged and leaves that field at its default.
    static std::vector<SceneObject*> build(SceneManager& manager, const std::vector<ObjectSpec>& roots,
                                           std::string_view file, const SceneFile::Sources& sources);
    // Copies a live tree. Components copy through their registered fields;
    // references into the tree move to the copy. An unregistered component
    // type cannot be copied and is left out with a warning.
    static SceneObject* clone(SceneManager& manager, const ComponentRegistry& registry, const SceneObject& source);

private:
    // A placed template, named as in the scene once its own fields are set.
    struct Instance {
        const Template* source;
        SceneObject* object;
        std::string name;
    };

    // A detached object, under parent when given; the manager's build door.
    static SceneObject& detachedObject(SceneManager& manager, std::string name, SceneObject* parent);
    static SceneObject& makeObject(SceneManager& manager, const ObjectSpec& spec, SceneObject* parent,
                                   const SceneFile::Sources& sources, std::vector<Instance>& instances);
    static SceneObject& cloneObject(SceneManager& manager, const ComponentRegistry& registry,
                                    const SceneObject& source, SceneObject* parent, ObjectRemap& remap,
                                    std::vector<std::pair<const Component*, Component*>>& pairs);
};

}  // namespace engine
