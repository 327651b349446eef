/*
 * Keeps a list of the presses now held, each tied to a finger number, and appends a window event
 * to out when one starts, moves or ends. Mouse buttons and touches draw on the same numbers, so no
 * two held entries share one. A press keeps its number until release, which frees it for the next.
 */
#include "engine/platform/pointer_fingers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int cMouseFinger = 0;
constexpr int cHeldFinger = 1;

}  // namespace

// The device id is compared for touches only, as a mouse button has at most one entry. The pointer
// leads into mHeld and does not survive a push or an erase.
PointerFingers::Held* PointerFingers::find(Held::From from, std::int64_t deviceFinger) {
    auto it = std::find_if(mHeld.begin(), mHeld.end(), [&](const Held& h) {
        return h.from == from && (from != Held::From::Touch || h.deviceFinger == deviceFinger);
    });
    return it == mHeld.end() ? nullptr : &*it;
}

bool PointerFingers::taken(int finger) const {
    return std::any_of(mHeld.begin(), mHeld.end(), [finger](const Held& h) { return h.finger == finger; });
}

// With fingers 0 and 2 held, the answer is 1.
int PointerFingers::freeFinger() const {
    int finger = 0;
    while (taken(finger)) ++finger;
    return finger;
}

void PointerFingers::down(Held held, Vector2 at, std::vector<WindowEvent>& out) {
    mHeld.push_back(held);
    out.push_back({.kind = WindowEvent::Kind::FingerDown, .finger = held.finger, .position = at});
}

void PointerFingers::up(Held::From from, std::int64_t deviceFinger, std::vector<WindowEvent>& out) {
    Held* held = find(from, deviceFinger);
    if (!held) return;
    // Written before the erase, while held still points at the entry; the event's position is left
    // at its default.
    out.push_back({.kind = WindowEvent::Kind::FingerUp, .finger = held->finger});
    mHeld.erase(mHeld.begin() + (held - mHeld.data()));
}

void PointerFingers::press(Button button, Vector2 at, std::vector<WindowEvent>& out) {
    const Held::From from = button == Button::Left ? Held::From::Left : Held::From::Right;
    if (find(from)) return;
    // The right button asks for 1 even when 0 is free, which leaves 0 for a later left press. If a
    // touch holds 0, a left press gets 1 and a right press after it gets 2.
    const int wanted = button == Button::Left ? cMouseFinger : cHeldFinger;
    // A touch may already hold the mouse's number; then the mouse takes the next free one.
    down({.from = from, .finger = taken(wanted) ? freeFinger() : wanted}, at, out);
}

void PointerFingers::moveMouse(Vector2 to, std::vector<WindowEvent>& out) {
    if (Held* held = find(Held::From::Left)) {
        out.push_back({.kind = WindowEvent::Kind::FingerMove, .finger = held->finger, .position = to});
    }
}

void PointerFingers::release(Button button, std::vector<WindowEvent>& out) {
    // The 0 is a filler: find ignores the device id for buttons.
    up(button == Button::Left ? Held::From::Left : Held::From::Right, 0, out);
}

void PointerFingers::touchDown(std::int64_t deviceFinger, Vector2 at, std::vector<WindowEvent>& out) {
    if (find(Held::From::Touch, deviceFinger)) return;
    down({.from = Held::From::Touch, .deviceFinger = deviceFinger, .finger = freeFinger()}, at, out);
}

void PointerFingers::touchMove(std::int64_t deviceFinger, Vector2 to, std::vector<WindowEvent>& out) {
    if (Held* held = find(Held::From::Touch, deviceFinger)) {
        out.push_back({.kind = WindowEvent::Kind::FingerMove, .finger = held->finger, .position = to});
    }
}

void PointerFingers::touchUp(std::int64_t deviceFinger, std::vector<WindowEvent>& out) {
    up(Held::From::Touch, deviceFinger, out);
}

}  // namespace engine
