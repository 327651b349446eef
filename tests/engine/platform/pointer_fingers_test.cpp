/*
 * Checks how mouse buttons and touches are turned into one stream of numbered finger events.
 * PointerFingers remembers which fingers are down and appends its events to the vector passed in,
 * so a test makes a series of calls and compares the whole stream as text. The left button prefers
 * finger 0 and the right button finger 1, while touches take the lowest free number.
 */
#include "engine/platform/pointer_fingers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

// "down 0 10,20", "move 0 11,21", "up 1"
std::vector<std::string> describe(const std::vector<WindowEvent>& events) {
    std::vector<std::string> lines;
    for (const WindowEvent& e : events) {
        std::ostringstream line;
        using Kind = WindowEvent::Kind;
        line << (e.kind == Kind::FingerDown ? "down " : e.kind == Kind::FingerMove ? "move " : "up ") << e.finger;
        // An up event is written without a position.
        if (e.kind != Kind::FingerUp) line << " " << e.position.x << "," << e.position.y;
        lines.push_back(line.str());
    }
    return lines;
}

using Button = PointerFingers::Button;

TEST(PointerFingersTest, LeftButtonIsFingerZeroAndMovesOnlyWhileDown) {
    PointerFingers fingers;
    std::vector<WindowEvent> out;
    // No button is held, so this move gives no event, and neither does the one after the release.
    fingers.moveMouse({5, 5}, out);
    fingers.press(Button::Left, {10, 20}, out);
    fingers.press(Button::Left, {10, 20}, out);  // a second press of a held button
    fingers.moveMouse({11, 21}, out);
    fingers.release(Button::Left, out);
    fingers.release(Button::Left, out);
    fingers.moveMouse({12, 22}, out);
    EXPECT_EQ(describe(out), (std::vector<std::string>{"down 0 10,20", "move 0 11,21", "up 0"}));
}

TEST(PointerFingersTest, RightButtonHoldsASecondFingerStillWhileTheLeftMoves) {
    PointerFingers fingers;
    std::vector<WindowEvent> out;
    // The right button gets finger 1 even though 0 is free, which leaves 0 for the left button.
    fingers.press(Button::Right, {100, 100}, out);
    fingers.moveMouse({120, 100}, out);  // the held finger stays where it went down
    fingers.press(Button::Left, {120, 100}, out);
    fingers.moveMouse({150, 100}, out);
    // Letting go of the right button does not disturb finger 0, which goes on moving below.
    fingers.release(Button::Right, out);
    fingers.moveMouse({160, 100}, out);
    fingers.release(Button::Left, out);
    EXPECT_EQ(describe(out), (std::vector<std::string>{"down 1 100,100", "down 0 120,100", "move 0 150,100", "up 1",
                                                       "move 0 160,100", "up 0"}));
}

TEST(PointerFingersTest, TouchesTakeTheLowestFreeFingerWhateverTheDeviceCallsThem) {
    PointerFingers fingers;
    std::vector<WindowEvent> out;
    // One id needs more than 32 bits and the other is negative: ids only serve to recognise a
    // touch and must not be used as finger numbers.
    const std::int64_t first = 0x7fff'0000'0001;
    const std::int64_t second = -3;
    fingers.touchDown(first, {1, 1}, out);
    fingers.touchDown(second, {2, 2}, out);
    fingers.touchMove(second, {3, 3}, out);
    fingers.touchUp(first, out);
    fingers.touchDown(first, {4, 4}, out);  // finger 0 is free again
    // Touches hold 0 and 1 by now, so the left button becomes finger 2.
    fingers.press(Button::Left, {5, 5}, out);  // the mouse's own number is taken: the next free one
    fingers.touchUp(99, out);                // never went down
    EXPECT_EQ(describe(out), (std::vector<std::string>{"down 0 1,1", "down 1 2,2", "move 1 3,3", "up 0", "down 0 4,4",
                                                       "down 2 5,5"}));
}

}  // namespace
}  // namespace engine
