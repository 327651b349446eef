/*
 * Answers input queries from the current engine's InputState. Per-frame queries go through
 * frame(), which falls back to an empty frame when there is no engine; the source and screen size
 * calls use current() and handle its null themselves. No pointer to the engine is kept here
 * between calls.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"

#include <string>

namespace engine {
namespace {

InputState* current(const char* action) {
    Engine* engine = Engine::current();
    if (!engine) {
        Log::error(std::string("[Input] ") + action + ": no engine");
        return nullptr;
    }
    return &engine->input();
}

const InputFrame& frame(const char* action) {
    // Static because a reference to it is returned, and callers hand on references and spans into
    // the frame.
    static const InputFrame cNoInput{};
    const InputState* input = current(action);
    return input ? input->frame() : cNoInput;
}

}  // namespace

void Input::setSource(InputSource* source) {
    if (InputState* input = current("setSource")) input->setSource(source);
}

int Input::touchCount() { return int(frame("touchCount").touches.size()); }

const Touch& Input::touch(int index) {
    static const Touch cNoTouch{};
    const auto& touches = frame("touch").touches;
    // Without an engine the frame has no touches, so even index 0 is out of range and a second
    // error follows the one from current().
    if (index < 0 || index >= int(touches.size())) {
        Log::error("[Input] touch index " + std::to_string(index) + " out of range (" +
                   std::to_string(touches.size()) + " touches)");
        return cNoTouch;
    }
    return touches[std::size_t(index)];
}

bool Input::backKeyDown() { return frame("backKeyDown").backKeyDown; }

// Touches are kept in the order fingers went down, so a Began at index 0 means
// no other finger was on the screen.
bool Input::primaryPointerDown() {
    const auto& touches = frame("primaryPointerDown").touches;
    // Emptiness is tested first, since front() needs an element. A finger held at index 0 with a
    // new one beginning at index 1 gives false.
    return !touches.empty() && touches.front().phase == TouchPhase::Began;
}

float Input::axis(std::string_view name) {
    // Checked before the frame is asked, because the frame returns 0 for a name it does not hold
    // and would hide a misspelt axis.
    if (!isKnownAxis(name)) {
        Log::warning("[Input] unknown axis \"" + std::string(name) + "\"");
        return 0.0f;
    }
    return frame("axis").axis(name);
}

// The span is a view into the frame's own list, not a copy, so it must not be kept once that list
// changes.
std::span<const TextSubmission> Input::textSubmissions() { return frame("textSubmissions").textSubmissions; }

int Input::screenWidth() {
    const InputState* input = current("screenWidth");
    return input ? input->screen().width : ScreenSize{}.width;
}

int Input::screenHeight() {
    const InputState* input = current("screenHeight");
    return input ? input->screen().height : ScreenSize{}.height;
}

void Input::setScreenSize(int width, int height) {
    InputState* input = current("setScreenSize");
    if (!input) return;
    const ScreenSize size{width, height};
    if (!isValidScreenSize(size)) {
        Log::warning("[Input] screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is not usable; keeping " + std::to_string(input->screen().width) + "x" +
                     std::to_string(input->screen().height));
        return;
    }
    input->setScreen(size);
}

}  // namespace engine
