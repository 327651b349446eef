#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/input/screen_size.h"

#include <string>

namespace engine {
namespace {

struct InputState {
    InputSource* source = nullptr;
    InputFrame frame;
    ScreenSize screen;
};

InputState& state() {
    static InputState s;
    return s;
}

}  // namespace

void Input::beginFrame(std::int64_t frame) {
    InputState& s = state();
    s.frame.clear();
    if (s.source) s.source->produceFrame(frame, s.frame);
}

void Input::setSource(InputSource* source) { state().source = source; }

void Input::reset() { state() = InputState{}; }

int Input::touchCount() { return int(state().frame.touches.size()); }

const Touch& Input::touch(int index) {
    static const Touch cNoTouch{};
    const auto& touches = state().frame.touches;
    if (index < 0 || index >= int(touches.size())) {
        Log::error("[Input] touch index " + std::to_string(index) + " out of range (" +
                   std::to_string(touches.size()) + " touches)");
        return cNoTouch;
    }
    return touches[std::size_t(index)];
}

bool Input::backKeyDown() { return state().frame.backKeyDown; }

// Touches are kept in the order fingers went down, so a Began at index 0 means
// no other finger was on the screen.
bool Input::primaryPointerDown() {
    const auto& touches = state().frame.touches;
    return !touches.empty() && touches.front().phase == TouchPhase::Began;
}

float Input::axis(std::string_view name) {
    if (!isKnownAxis(name)) {
        Log::warning("[Input] unknown axis \"" + std::string(name) + "\"");
        return 0.0f;
    }
    return state().frame.axis(name);
}

std::span<const TextSubmission> Input::textSubmissions() { return state().frame.textSubmissions; }

int Input::screenWidth() { return state().screen.width; }
int Input::screenHeight() { return state().screen.height; }

void Input::setScreenSize(int width, int height) {
    const ScreenSize size{width, height};
    if (!isValidScreenSize(size)) {
        Log::warning("[Input] screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is not usable; keeping " + std::to_string(screenWidth()) + "x" +
                     std::to_string(screenHeight()));
        return;
    }
    state().screen = size;
}

}  // namespace engine
