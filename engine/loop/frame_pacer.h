#pragma once

#include <cstdint>

namespace engine {

// Keeps frames of a fixed length in step with a real clock. Frame n (from 1)
// is due to be shown at start + n * frameTime; a frame that is not ready by
// then missed its time, and a frame whose time has already passed when it
// is about to run is stepped without drawing, so the game catches up with
// the clock instead of falling ever further behind. Times are seconds of a
// steady clock, passed in so tests need no real waiting.
class FramePacer {
public:
    FramePacer(double frameTime, double start) : mFrameTime(frameTime), mStart(start) {}

    // Whether the frame about to run should be drawn.
    bool drawNext(double now) const { return now < deadline(mFrames + 1); }
    // The frame just run is done at `now`; returns the time to wait until
    // before the next one starts (now itself when behind).
    double frameDone(double now);

    std::int64_t frames() const { return mFrames; }
    std::int64_t missed() const { return mMissed; }

private:
    double deadline(std::int64_t frame) const { return mStart + double(frame) * mFrameTime; }

    double mFrameTime;
    double mStart;
    std::int64_t mFrames = 0;
    std::int64_t mMissed = 0;
};

}  // namespace engine
