#pragma once

#include "engine/base/time.h"

namespace tw {

// A wait on the real-time clock, which runs while the game is paused.
class UnscaledWait {
public:
    explicit UnscaledWait(float seconds) : mEndTime(engine::Time::realtimeSinceStartup() + seconds) {}
    bool isWaiting() const { return engine::Time::realtimeSinceStartup() < mEndTime; }

private:
    float mEndTime;  // seconds since the app started
};

}  // namespace tw
