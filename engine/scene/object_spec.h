#pragma once

#include "engine/base/quaternion_math.h"
#include "engine/scene/field_values.h"

#include <string>
#include <vector>

namespace engine {

struct ComponentType;

// One component of a data tree: its type, whether it starts enabled and the
// checked field values.
struct ComponentSpec {
    const ComponentType* type = nullptr;
    bool enabled = true;
    FieldValues fields;
};

// A scene entry's change to one component of the template root it places.
// enabled is the entry's, else the template's.
struct ComponentOverride {
    int index = 0;  // among the template root's components
    ComponentSpec change;
};

// One object of a data tree (a scene file's roots, a template's root). An
// entry that places a template names it; its tree is the template's, its
// placement starts from the template root's, and its overrides change the
// root's components. It has no components or children of its own.
struct ObjectSpec {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0.0f};
    Quaternion rotation = identityRotation();
    Vector3 scale{1.0f};
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    std::string templateName;
    std::vector<ComponentOverride> overrides;
};

}  // namespace engine
