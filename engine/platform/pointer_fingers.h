#pragma once

#include "engine/base/math_types.h"
#include "engine/platform/window_event.h"

#include <cstdint>
#include <vector>

namespace engine {

// Turns the mouse and touch devices into the game's fingers:
//  - the left button is finger 0: down, move, up;
//  - the right button puts finger 1 down where it is pressed and holds it
//    still until released, while the left button moves finger 0, so two
//    finger gestures (the map's pinch) work from a mouse;
//  - each touch-device finger is a finger of its own, numbered from the
//    lowest id no other finger holds.
// Positions are screen points. A press of a button already down, or a
// release or move of one that is not, reports nothing.
class PointerFingers {
public:
    enum class Button { Left, Right };

    void press(Button button, Vector2 at, std::vector<WindowEvent>& out);
    void moveMouse(Vector2 to, std::vector<WindowEvent>& out);
    void release(Button button, std::vector<WindowEvent>& out);

    // deviceFinger is the device's own id for the finger, any 64-bit value.
    void touchDown(std::int64_t deviceFinger, Vector2 at, std::vector<WindowEvent>& out);
    void touchMove(std::int64_t deviceFinger, Vector2 to, std::vector<WindowEvent>& out);
    void touchUp(std::int64_t deviceFinger, std::vector<WindowEvent>& out);

private:
    struct Held {
        enum class From { Left, Right, Touch } from;
        std::int64_t deviceFinger = 0;
        int finger = 0;
    };
    Held* find(Held::From from, std::int64_t deviceFinger = 0);
    void down(Held held, Vector2 at, std::vector<WindowEvent>& out);
    void up(Held::From from, std::int64_t deviceFinger, std::vector<WindowEvent>& out);
    bool taken(int finger) const;
    int freeFinger() const;

    std::vector<Held> mHeld;
};

}  // namespace engine
