#pragma once

#include "engine/base/frame_clock.h"

#include <cstdint>

namespace engine {

// What game code reads for time: the current engine's clock (see Engine).
// With no engine alive a reading logs an error and comes from an idle clock
// at time 0.
class Time {
public:
    static FrameClock& clock();

    static float deltaTime() { return clock().deltaTime(); }
    static float time() { return clock().time(); }
    static double timeExact() { return clock().timeExact(); }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
    static float realtimeSinceStartup() { return clock().realtimeSinceStartup(); }
    static double realtimeExact() { return clock().realtimeExact(); }
    static float fixedDeltaTime() { return FrameClock::cFixedDeltaTime; }
    static float fixedTime() { return clock().fixedTime(); }
    static std::int64_t frameCount() { return clock().frameCount(); }
    static bool inFixedStep() { return clock().inFixedStep(); }
    static float timeScale() { return clock().timeScale(); }
    static void setTimeScale(float scale) { clock().setTimeScale(scale); }

    // Recorded only: headless frames run at the clock's frame time.
    static int targetFrameRate() { return clock().targetFrameRate(); }
    static void setTargetFrameRate(int fps) { clock().setTargetFrameRate(fps); }

    static constexpr int cDefaultTargetFrameRate = FrameClock::cDefaultTargetFrameRate;
};

}  // namespace engine
