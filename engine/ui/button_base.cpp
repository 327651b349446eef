/*
 * Tracks whether a button is held and passes clicks on to its listeners. The pointer handlers are
 * the default steps, and a replacement for pointerClick has to call notifyClickListeners() itself
 * if listeners are to run.
 */
#include "engine/ui/button_base.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

int ButtonBase::addClickListener(ClickListener listener) {
    // Ids count up and are not reused, so removing an id twice cannot hit a later listener.
    const int id = mNextListenerId++;
    mClickListeners.emplace_back(id, std::move(listener));
    return id;
}

void ButtonBase::removeClickListener(int id) {
    std::erase_if(mClickListeners, [id](const auto& entry) { return entry.first == id; });
}

bool ButtonBase::touchAreaContains(Vector2 screenPoint) const {
    const Graphic* own = getComponent<Graphic>();
    return !own || own->rectContainsScreenPoint(screenPoint);
}

void ButtonBase::pointerDown(const PointerEvent&) { mPressed = true; }

void ButtonBase::pointerUp(const PointerEvent&) { mPressed = false; }

void ButtonBase::pointerClick(const PointerEvent&) { notifyClickListeners(); }

void ButtonBase::notifyClickListeners() {
    // A copy, so a listener may add or remove listeners (or destroy the button).
    const auto listeners = mClickListeners;
    for (const auto& [id, listener] : listeners) listener();
}

void ButtonBase::describe(FieldRegistrar<ButtonBase>& r) {
    // Only this field is registered; the pressed flag and the listeners are run-time state.
    r.field("mInteractable", &ButtonBase::mInteractable);
}

}  // namespace engine
