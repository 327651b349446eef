#pragma once

#include "engine/input/input_frame.h"

#include <cstdint>

namespace engine {

// Where a frame's input comes from: the platform, or a script in headless runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once per frame with frame numbers from 1; `out` arrives cleared.
    virtual void produceFrame(std::int64_t frame, InputFrame& out) = 0;
};

}  // namespace engine
