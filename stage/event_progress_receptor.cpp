/*
 * Compares the store's event progress with a registered threshold in start and plays the object's
 * controllers when it is reached.
 */
#include "stage/event_progress_receptor.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "stage/sequence_data.h"
#include "ui/ui_controller.h"

namespace tw {

void EventProgressReceptor::start() {
    // Equal counts as reached: with a threshold of 3, progress 2 returns and 3 plays.
    if (SequenceData::GetInstance().getEventProgress() < ProgressToDrive) return;
    for (UIController* controller : sceneObject().getComponents<UIController>()) controller->play(false);
}

// ProgressToDrive: the event progress from which the controllers play.
void EventProgressReceptor::describe(engine::FieldRegistrar<EventProgressReceptor>& r) {
    r.field("ProgressToDrive", &EventProgressReceptor::ProgressToDrive);
}

}  // namespace tw
