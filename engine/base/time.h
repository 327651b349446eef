#pragma once

#include "engine/base/frame_clock.h"

#include <cstdint>

namespace engine {

// What game code reads for time. Every reading comes from the bound
// FrameClock (the engine binds its own); unbound, an internal clock answers.
class Time {
public:
    static void bind(FrameClock* clock);  // nullptr → the internal default clock
    static FrameClock& clock();
    // Rebinds the default clock, restarts it and forgets the target frame rate.
    static void reset();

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
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    static constexpr int cDefaultTargetFrameRate = 60;
};

}  // namespace engine
