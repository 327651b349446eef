/*
 * Follows each finger from the button it went down on to its release. A dispatch first ends the
 * presses whose finger is missing from the touches, then handles the touches in order. Every
 * ending goes through release, which sends pointerUp and, for a real lift, may add the click.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "engine/ui/button_base.h"
#include "engine/ui/ui_raycaster.h"

#include <algorithm>
#include <vector>

namespace engine {

void PointerDispatcher::dispatch(std::span<const Touch> touches) {
    // Collected first, because release erases from mPresses and would invalidate this loop's
    // iterator.
    std::vector<int> lost;
    for (auto& entry : mPresses) {
        const int finger = entry.first;
        const auto touch = std::find_if(touches.begin(), touches.end(),
                                        [finger](const Touch& t) { return t.fingerId == finger; });
        if (touch == touches.end()) {
            lost.push_back(finger);
        } else {
            entry.second.lastPosition = touch->position;
        }
    }
    // The position is passed by value, so it outlives the entry that release erases.
    for (int finger : lost) release(finger, mPresses[finger].lastPosition, false);

    for (const Touch& touch : touches) {
        switch (touch.phase) {
        case TouchPhase::Began: {
            // Lost and down again within one frame: the old press ends first.
            release(touch.fingerId, touch.position, false);
            ButtonBase* button = mRaycaster.raycast(touch.position).button;
            // A touch that hits no button is not remembered, so its later end finds no entry and
            // does nothing, even if it lifts over a button.
            if (!button) break;
            mPresses[touch.fingerId] = {button, touch.position, touch.position};
            button->pointerDown({touch.fingerId, touch.position, touch.position});
            break;
        }
        case TouchPhase::Ended:
            release(touch.fingerId, touch.position, true);
            break;
        case TouchPhase::Canceled:
            release(touch.fingerId, touch.position, false);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            break;
        }
    }
}

void PointerDispatcher::release(int fingerId, Vector2 position, bool mayClick) {
    const auto found = mPresses.find(fingerId);
    if (found == mPresses.end()) return;
    // Copied and erased before any button code runs, so a second release of this finger returns
    // early whatever the handlers do.
    const Press press = found->second;
    mPresses.erase(found);
    ButtonBase* button = press.button.get();
    if (!button || !button->isActiveAndEnabled()) return;
    const PointerEvent event{fingerId, position, press.pressPosition};
    button->pointerUp(event);
    // The up step may have switched the button off or destroyed it.
    button = press.button.get();
    if (!mayClick || !button || !button->isActiveAndEnabled() || !button->interactable()) return;
    // Only the lift point counts: a finger that slides off and back still clicks, while one lifted
    // over another button or none does not.
    if (mRaycaster.raycast(position).button != button) return;
    if (mClickObserver) mClickObserver(*button);
    button->pointerClick(event);
}

}  // namespace engine
