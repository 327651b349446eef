#pragma once

#include <cstdint>

namespace tw {

// The hub's stardust counter as numbers: the value it shows walks one unit a
// frame toward the stored one, and its frames widen with the digits shown.
// The hub keeps the shown values; this says what a frame does with them.
class DustCounter {
public:
    static constexpr float cFrameHeight = 79.0f;  // UI units

    // What one frame shows: the text only when the value changed, the frame
    // width only when its digit count changed.
    struct Frame {
        bool writeText = false;
        std::int32_t text = 0;
        bool resizeFrames = false;
        float frameWidth = 0.0f;
    };

    // 1 below 10 (negatives included), else the decimal digits.
    static int digitCount(std::int32_t value);
    // UI units: 160, and 10 more for each digit past the second.
    static float frameWidth(std::int32_t value);
    // One unit toward target, never past it.
    static std::int32_t stepToward(std::int32_t shown, std::int32_t target);

    // Writes the value shown before this frame's step, then steps shown.
    static Frame advance(std::int32_t& shown, std::int32_t& lastShown, std::int32_t target);
};

}  // namespace tw
