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
//    "components": [{"type": "Name", "fields": {...}}], "children": [...]}
// with only "name" required. Any fault refuses the whole file with one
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
