#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"

#include <functional>
#include <map>
#include <span>

namespace engine {

class ButtonBase;
class UiRaycaster;

// Turns each frame's touches into button events, every finger on its own, in
// touch-index order:
//   began              -> pointerDown on the button hit; the finger is remembered
//   ended              -> pointerUp on that button wherever the finger is, if
//                         it is still alive, active and enabled; then the click
//                         when the lift point hits the same button and it is
//                         interactable
//   cancelled, or gone without an end (lost) -> pointerUp, no click
//   moved, stationary  -> nothing
class PointerDispatcher {
public:
    using ClickObserver = std::function<void(ButtonBase& button)>;

    explicit PointerDispatcher(const UiRaycaster& raycaster) : mRaycaster(raycaster) {}

    // Told of every click before the button's own click step runs.
    void setClickObserver(ClickObserver observer) { mClickObserver = std::move(observer); }

    void dispatch(std::span<const Touch> touches);

private:
    struct Press {
        Ref<ButtonBase> button;
        Vector2 pressPosition{0.0f};
        Vector2 lastPosition{0.0f};  // where a lost finger was last seen
    };

    void release(int fingerId, Vector2 position, bool mayClick);

    const UiRaycaster& mRaycaster;
    ClickObserver mClickObserver;
    std::map<int, Press> mPresses;  // by finger id
};

}  // namespace engine
