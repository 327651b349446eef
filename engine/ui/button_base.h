#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/pointer_event.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class PointerDispatcher;

// The base of the game's buttons: the pointer pass calls pointerDown when a
// finger lands on it, pointerUp when that finger lifts or is lost (wherever
// it is by then), and pointerClick when it lifts back over the button. Each
// step, and onEnable, is a virtual the game's button replaces; the base only
// keeps `pressed` and notifies the click listeners. `interactable` gates the
// click alone: a non-interactable button still goes down and up.
class ButtonBase : public Component {
public:
    using ClickListener = std::function<void()>;

    static void describe(FieldRegistrar<ButtonBase>& r);

    bool interactable() const { return mInteractable; }
    void setInteractable(bool interactable) { mInteractable = interactable; }
    bool isPressed() const { return mPressed; }

    // Returns an id for removeClickListener. Listeners run in the order added;
    // one added or removed during a click takes effect from the next click.
    int addClickListener(ClickListener listener);
    void removeClickListener(int id);

    // Screen pixels. Replaces the rect test of the button's own graphic and
    // gates the graphics below it; the default is the own graphic's rect, or
    // true without one (the children's rects decide).
    virtual bool touchAreaContains(Vector2 screenPoint) const;

protected:
    friend class PointerDispatcher;

    virtual void pointerDown(const PointerEvent& event);
    virtual void pointerUp(const PointerEvent& event);
    virtual void pointerClick(const PointerEvent& event);
    // Clears `pressed`: a finger held while the button was away does not count.
    void onEnable() override { mPressed = false; }

    void notifyClickListeners();

    bool mInteractable = true;
    bool mPressed = false;

private:
    std::vector<std::pair<int, ClickListener>> mClickListeners;
    int mNextListenerId = 1;
};

}  // namespace engine
