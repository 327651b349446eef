/*
 * Resets one frame's input and stores its axis values as a list searched by name.
 */
#include "engine/input/input_frame.h"

#include <algorithm>

namespace engine {

// Every field is reset by hand, so a new one must be added here or it survives a clear().
void InputFrame::clear() {
    touches.clear();
    backKeyDown = false;
    axes.clear();
    textSubmissions.clear();
}

// Overwrites an existing entry: setting an axis to 0.5 and then to -1 leaves one entry of -1.
void InputFrame::setAxis(std::string_view name, float value) {
    auto found = std::find_if(axes.begin(), axes.end(), [&](const AxisValue& a) { return a.name == name; });
    if (found != axes.end()) {
        found->value = value;
    } else {
        axes.push_back({std::string(name), value});
    }
}

float InputFrame::axis(std::string_view name) const {
    auto found = std::find_if(axes.begin(), axes.end(), [&](const AxisValue& a) { return a.name == name; });
    return found != axes.end() ? found->value : 0.0f;
}

}  // namespace engine
