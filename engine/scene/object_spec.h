#pragma once

#include "engine/base/quaternion_math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

struct ComponentType;

// One component of a data tree: its type and the checked field values.
struct ComponentSpec {
    const ComponentType* type = nullptr;
    nlohmann::json fields = nlohmann::json::object();
};

// One object of a data tree (a scene file's roots, a template's root).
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
};

}  // namespace engine
