/*
 * Counts game time in whole ticks, so adding up many frames gathers no rounding error, and turns
 * ticks into seconds only when read. beginFrame moves time on once per frame; nextFixedStep is
 * then called until it returns false. While a fixed step is open, time and deltaTime answer for
 * that step instead of the frame.
 */
#pragma once

#include <cstdint>

namespace engine {

// Temporary stand-in until the base clock lands; same interface, removed then.
class FrameClock {
public:
    static constexpr float cFixedDeltaTime = 0.02f;
    static constexpr std::int64_t cTicksPerSecond = 7'200'000;
    static constexpr std::int64_t cFixedStepTicks = cTicksPerSecond / 50;
    static constexpr std::int64_t cMaxFrameTicks = cTicksPerSecond * 333 / 1000;

    void setFrameTime(double seconds) { mFrameTicks = std::int64_t(seconds * double(cTicksPerSecond) + 0.5); }
    void setTimeScale(float scale) { mTimeScale = scale; }
    float timeScale() const { return mTimeScale; }

    void beginFrame() {
        mUnscaled = mFrameTicks;
        mDelta = std::int64_t(double(mFrameTicks) * double(mTimeScale) + 0.5);
        // A long frame counts as at most 2,397,600 ticks, or 0.333 seconds; mReal still takes it
        // whole.
        if (mDelta > cMaxFrameTicks) mDelta = cMaxFrameTicks;
        mTime += mDelta;
        mReal += mUnscaled;
        ++mFrames;
    }
    // At 60 frames a second a frame adds 120,000 ticks and a step needs 144,000: the first frame
    // runs none, the second reaches 240,000 and runs one, and 96,000 carry over.
    bool nextFixedStep() {
        if (mFixed + cFixedStepTicks > mTime) {
            mInFixed = false;
            return false;
        }
        mFixed += cFixedStepTicks;
        mInFixed = true;
        return true;
    }
    // Needed when the caller leaves the loop before nextFixedStep has returned false.
    void endFixedSteps() { mInFixed = false; }

    float time() const { return float(timeExact()); }
    double timeExact() const { return mInFixed ? sec(mFixed) : sec(mTime); }
    float deltaTime() const { return mInFixed ? cFixedDeltaTime : float(sec(mDelta)); }
    float unscaledDeltaTime() const { return float(sec(mUnscaled)); }
    float realtimeSinceStartup() const { return float(sec(mReal)); }
    double realtimeExact() const { return sec(mReal); }
    float fixedTime() const { return float(sec(mFixed)); }
    std::int64_t frameCount() const { return mFrames; }
    bool inFixedStep() const { return mInFixed; }

private:
    static double sec(std::int64_t t) { return double(t) / double(cTicksPerSecond); }
    std::int64_t mFrameTicks = cTicksPerSecond / 60;
    float mTimeScale = 1.0f;
    std::int64_t mTime = 0, mDelta = 0, mUnscaled = 0, mReal = 0, mFixed = 0, mFrames = 0;
    bool mInFixed = false;
};

}  // namespace engine
