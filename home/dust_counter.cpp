/*
 * Works out one frame of a counter whose numbers the caller keeps: advance compares shown with
 * lastShown, fills the Frame, then moves shown by one.
 */
#include "home/dust_counter.h"

#include <algorithm>

namespace tw {

int DustCounter::digitCount(std::int32_t value) {
    int digits = 1;
    for (std::int32_t rest = value; rest >= 10; rest /= 10) ++digits;
    return digits;
}

float DustCounter::frameWidth(std::int32_t value) {
    return float(std::max(0, digitCount(value) - 2) * 10 + 160);
}

std::int32_t DustCounter::stepToward(std::int32_t shown, std::int32_t target) {
    if (shown < target) return shown + 1;
    if (shown > target) return shown - 1;
    return shown;
}

// With both values at 9 and a target of 11, the first call writes nothing, the second writes 10
// and a width of 160, and the third writes 11 with no resize.
DustCounter::Frame DustCounter::advance(std::int32_t& shown, std::int32_t& lastShown, std::int32_t target) {
    Frame frame;
    if (shown != lastShown) {
        frame.writeText = true;
        frame.text = shown;
        if (digitCount(lastShown) != digitCount(shown)) {
            frame.resizeFrames = true;
            frame.frameWidth = frameWidth(shown);
        }
    }
    // Copied before the step, so the next call sees that step as a change.
    lastShown = shown;
    shown = stepToward(shown, target);
    return frame;
}

}  // namespace tw
