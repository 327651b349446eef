#pragma once

#include "engine/scene/data_tree.h"
#include "engine/scene/scene_file.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The JSON of a scene or template file, within the size and depth limits.
// A key given twice in one JSON object is refused, naming the scene object
// it lies in: a JSON reader alone would quietly keep one of them.
class SceneFileJson {
public:
    // Null with error set.
    static std::shared_ptr<const DataTree> read(std::string_view text, std::string_view file, SceneFile::Kind kind,
                                                std::string& error);
};

}  // namespace engine
