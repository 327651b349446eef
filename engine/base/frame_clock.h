#pragma once

#include <cstdint>

namespace engine {

// The engine's one source of frame time. Game time, real time and fixed time
// are kept as whole ticks of 1/7,200,000 s, so common frame lengths (1/30,
// 1/60, 1/120, 1/144, 1/240 s) and the 0.02 s fixed step are exact and 36
// frames at 1/60 s make exactly 0.6 s however long the game runs. Readings
// are sampled once in beginFrame and stay put for the rest of the frame,
// except inside the fixed phase, where delta and time report the step.
class FrameClock {
public:
    static constexpr float cFixedDeltaTime = 0.02f;
    static constexpr float cMaxFrameDelta = 0.333f;  // catch-up cap per frame, scaled seconds
    static constexpr std::int64_t cTicksPerSecond = 7'200'000;
    static constexpr std::int64_t cFixedStepTicks = cTicksPerSecond / 50;
    static constexpr std::int64_t cMaxFrameTicks = cTicksPerSecond * 333 / 1000;

    // Headless frame length in seconds (default 1/60), rounded to whole ticks.
    void setFrameTime(double seconds);
    double frameTime() const;

    // Read by the next beginFrame; the current frame keeps its delta.
    void setTimeScale(float scale);
    float timeScale() const { return mTimeScale; }

    void beginFrame();
    // True while another fixed step is due; each true advances fixed time and
    // reports that step. The false that ends the loop also ends the phase.
    bool nextFixedStep();
    void endFixedSteps();

    float time() const { return static_cast<float>(timeExact()); }
    double timeExact() const;
    float deltaTime() const;
    float unscaledDeltaTime() const { return seconds(mUnscaledDeltaTicks); }
    float realtimeSinceStartup() const { return static_cast<float>(realtimeExact()); }
    double realtimeExact() const { return exactSeconds(mRealTicks); }
    float fixedTime() const { return static_cast<float>(fixedTimeExact()); }
    double fixedTimeExact() const { return exactSeconds(mFixedTicks); }
    std::int64_t frameCount() const { return mFrameCount; }
    bool inFixedStep() const { return mInFixedStep; }

    // Recorded only: headless frames run at the frame time set above.
    int targetFrameRate() const { return mTargetFrameRate; }
    void setTargetFrameRate(int fps) { mTargetFrameRate = fps; }
    static constexpr int cDefaultTargetFrameRate = 60;

private:
    static double exactSeconds(std::int64_t ticks) {
        return static_cast<double>(ticks) / static_cast<double>(cTicksPerSecond);
    }
    static float seconds(std::int64_t ticks) { return static_cast<float>(exactSeconds(ticks)); }

    std::int64_t mFrameTicks = cTicksPerSecond / 60;
    float mTimeScale = 1.0f;
    std::int64_t mTimeTicks = 0;
    std::int64_t mDeltaTicks = 0;
    std::int64_t mUnscaledDeltaTicks = 0;
    std::int64_t mRealTicks = 0;
    std::int64_t mFixedTicks = 0;
    std::int64_t mFrameCount = 0;
    bool mInFixedStep = false;
    int mTargetFrameRate = cDefaultTargetFrameRate;
};

}  // namespace engine
