/*
 * Maps the controllers on an object by id, so that an element can fetch them by number. bind fills
 * the table and get reads it.
 */
#include "screens/controller_table.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "ui/ui_controller.h"

#include <string>

namespace tw {

bool ControllerTable::bind(const engine::SceneObject& object, std::string_view owner, std::string_view where) {
    for (UIController* controller : object.getComponents<UIController>()) {
        // emplace does not replace an entry, so a repeated id shows as a failed insert. Entries
        // from an earlier bind count too, so bind expects an empty table.
        if (mControllers.emplace(controller->ControllerID, controller).second) continue;
        engine::Log::error("[" + std::string(owner) + "] '" + std::string(where) + "': two controllers with id " +
                           std::to_string(controller->ControllerID) + "; the element is left unbuilt");
        // Emptied so that no half-filled table is left to look up in.
        mControllers.clear();
        return false;
    }
    return true;
}

UIController* ControllerTable::get(std::int32_t id, std::string_view owner, std::string_view where) const {
    const auto found = mControllers.find(id);
    if (found == mControllers.end()) {
        engine::Log::error("[" + std::string(owner) + "] '" + std::string(where) + "': no controller with id " +
                           std::to_string(id));
        return nullptr;
    }
    return found->second.get();
}

}  // namespace tw
