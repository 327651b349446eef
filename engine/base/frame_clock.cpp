/*
 * Counts game, real and fixed time in whole ticks that beginFrame moves on once per frame. Call
 * beginFrame first, then nextFixedStep until it returns false: the steps due are measured against
 * the game time just advanced. Readings turn ticks into seconds on the way out, so rounding never
 * builds up in the sums.
 */
#include "engine/base/frame_clock.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void FrameClock::setFrameTime(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(cTicksPerSecond));
    // A day per frame is far beyond any real use and keeps the tick sums safe.
    if (!std::isfinite(ticks) || ticks < 1.0 || ticks > 86400.0 * cTicksPerSecond) {
        Log::warning("[FrameClock] frame time " + std::to_string(seconds) +
                     " s is not a usable length; keeping " + std::to_string(frameTime()) + " s");
        return;
    }
    mFrameTicks = static_cast<std::int64_t>(ticks);
}

double FrameClock::frameTime() const { return exactSeconds(mFrameTicks); }

void FrameClock::setTimeScale(float scale) {
    // The negated comparison also catches NaN, which fails every >= test.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::warning("[FrameClock] time scale " + std::to_string(scale) + " is not allowed; using 0");
        scale = 0.0f;
    }
    mTimeScale = scale;
}

void FrameClock::beginFrame() {
    mInFixedStep = false;
    mUnscaledDeltaTicks = mFrameTicks;
    const double scaled = std::round(static_cast<double>(mFrameTicks) * static_cast<double>(mTimeScale));
    // Capped while still a double, since a huge scale could give a value no int64 can hold.
    mDeltaTicks = static_cast<std::int64_t>(std::min(scaled, static_cast<double>(cMaxFrameTicks)));
    mTimeTicks += mDeltaTicks;
    mRealTicks += mUnscaledDeltaTicks;
    ++mFrameCount;
}

bool FrameClock::nextFixedStep() {
    // At 1/60 s and scale 1 a frame adds 120,000 ticks and a step takes 144,000: frame one runs no
    // step, frame two (240,000) runs one and carries 96,000 over.
    if (mFixedTicks + cFixedStepTicks > mTimeTicks) {
        mInFixedStep = false;
        return false;
    }
    mFixedTicks += cFixedStepTicks;
    mInFixedStep = true;
    return true;
}

void FrameClock::endFixedSteps() { mInFixedStep = false; }

double FrameClock::timeExact() const { return exactSeconds(mInFixedStep ? mFixedTicks : mTimeTicks); }

float FrameClock::deltaTime() const { return mInFixedStep ? cFixedDeltaTime : seconds(mDeltaTicks); }

}  // namespace engine
