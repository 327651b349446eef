#pragma once

#include "engine/input/touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "Submit the input field at object path" with this text.
struct TextSubmission {
    std::string path;
    std::string text;
};

struct AxisValue {
    std::string name;
    float value = 0.0f;
};

// Everything an input source reports for one frame. Touches are in the order
// their fingers went down, so indices 0 and 1 mean the same fingers from frame
// to frame.
struct InputFrame {
    std::vector<Touch> touches;
    bool backKeyDown = false;  // went down this frame
    std::vector<AxisValue> axes;
    std::vector<TextSubmission> textSubmissions;

    void clear();
    // Setting an axis twice in a frame keeps the last value.
    void setAxis(std::string_view name, float value);
    float axis(std::string_view name) const;  // 0 when not set this frame
};

}  // namespace engine
