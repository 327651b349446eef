#pragma once

#include "engine/scene/object_spec.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetResolvers;
class ComponentRegistry;
class Template;

// Parses a scene file ({"objects": [...]}) or a template file
// ({"root": {...}}) into checked data. Every object is
//   {"name", "tag", "layer", "active",
//    "transform": {"position": [x,y,z], "rotation": [pitch,yaw,roll] degrees, "scale": [x,y,z] or s},
//    "components": [{"type": "Name", "enabled": false, "fields": {...}}], "children": [...]}
// with only "name" required; a component is enabled unless it says false.
// In a scene file an object may instead place a template:
//   {"template": "Orb", "name": "LeftOrb", "active", "transform": {...},
//    "components": [{"type": "Name", "enabled": false, "fields": {...}}]}
// Its tree, tag and layer are the template's; transform keys it gives replace
// the template root's. Each component entry changes one component of the
// template's root: the n-th entry of a type the n-th component of that type.
// Object references in those fields resolve in the scene, and the scene may
// refer to the instance's children through its new name.
// A name may not be empty, contain "/" or be "..": no path could reach it.
// Any fault, a key given twice included, refuses the whole file with one
// message naming the file, the object path and the field.
class SceneFile {
public:
    static constexpr std::size_t cMaxBytes = 4u << 20;
    static constexpr int cMaxDepth = 64;  // JSON nesting, objects and values alike

    enum class Kind { Scene, Template };

    struct Sources {
        const ComponentRegistry& registry;
        const AssetResolvers& assets;
        // Named templates a field refers to; null (with error set) when missing.
        std::function<const Template*(std::string_view name, std::string& error)> findTemplate;
    };

    static std::optional<std::vector<ObjectSpec>> parse(std::string_view text, std::string_view file, Kind kind,
                                                        const Sources& sources, std::string& error);
};

}  // namespace engine
