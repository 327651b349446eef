/*
 * Lets code read the frame's time through static calls, without being handed a clock. Each call
 * looks up the bound FrameClock anew, so a later bind takes effect at once. With none bound, calls
 * reach one fallback clock.
 */
#pragma once

#include "engine/loop/stand_in/frame_clock.h"

namespace engine {

// Temporary stand-in until the base clock lands; removed then.
class Time {
public:
    // The clock is not owned and must outlive its binding; null goes back to the fallback.
    static void bind(FrameClock* clock) { slot() = clock; }
    static FrameClock& clock() {
        static FrameClock fallback;
        return slot() ? *slot() : fallback;
    }
    static float deltaTime() { return clock().deltaTime(); }
    static float time() { return clock().time(); }
    static double timeExact() { return clock().timeExact(); }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
    static double realtimeExact() { return clock().realtimeExact(); }
    static std::int64_t frameCount() { return clock().frameCount(); }
    static float timeScale() { return clock().timeScale(); }
    static void setTimeScale(float scale) { clock().setTimeScale(scale); }

private:
    static FrameClock*& slot() {
        static FrameClock* bound = nullptr;
        return bound;
    }
};

}  // namespace engine
