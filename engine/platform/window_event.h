#pragma once

#include "engine/base/math_types.h"

#include <string>

namespace engine {

// What the window reports, in the game's terms: fingers in screen pixels
// from the lower-left corner, keys by their meaning.
struct WindowEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        Back,         // Escape, or Backspace while no text field has the keyboard
        TextTyped,    // text entered through the window system's text input
        TextErase,    // Backspace while a text field has the keyboard
        TextSubmit,   // Return while a text field has the keyboard
        FocusLost,
        FocusGained,
        Close,        // the window's close button, or the session ending it
    };
    Kind kind = Kind::Close;
    int finger = -1;        // finger events
    Vector2 position{0.0f}; // FingerDown, FingerMove
    std::string text{};     // TextTyped
};

}  // namespace engine
