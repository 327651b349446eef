/*
 * Writes one "ui" trace line per task reached, joining the controller's object name, the task's
 * index, its type's name and its parameter.
 */
#include "app/ui_controller_trace.h"

#include "engine/scene/scene_object.h"
#include "ui/ui_controller.h"

#include <string>

namespace app {

void UIControllerTrace::taskReached(const tw::UIController& controller, int index, const tw::TweenTask& task) {
    mTrace.line("ui", controller.sceneObject().name() + " " + std::to_string(index) + " " +
                          std::string(enumName(task.TaskType)) + " " + std::to_string(task.Param));
}

}  // namespace app
