#pragma once

#include "engine/base/ref.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace engine {
class SceneObject;
}

namespace tw {

class UIController;

// The UI controllers on one object, by ControllerID, for the elements that
// play them. `owner` and `where` name the element in log lines.
class ControllerTable {
public:
    // Every controller on the object's own; false, logged and emptied, when
    // two share an id.
    bool bind(const engine::SceneObject& object, std::string_view owner, std::string_view where);
    // An id not held is logged; a controller destroyed since reads null quietly.
    UIController* get(std::int32_t id, std::string_view owner, std::string_view where) const;

private:
    // Only looked up, never walked.
    std::unordered_map<std::int32_t, engine::Ref<UIController>> mControllers;
};

}  // namespace tw
