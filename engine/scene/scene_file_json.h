#pragma once

#include "engine/scene/scene_file.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The JSON of a scene or template file, within the size and depth limits.
// A key given twice in one JSON object is refused, naming the scene object
// it lies in: the JSON library alone would quietly keep the last one.
class SceneFileJson {
public:
    static std::optional<nlohmann::json> read(std::string_view text, std::string_view file, SceneFile::Kind kind,
                                              std::string& error);
};

}  // namespace engine
