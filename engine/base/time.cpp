#include "engine/base/time.h"

namespace engine {
namespace {

struct TimeState {
    FrameClock defaultClock;
    FrameClock* bound = &defaultClock;
    int targetFrameRate = Time::cDefaultTargetFrameRate;
};

TimeState& state() {
    static TimeState s;
    return s;
}

}  // namespace

void Time::bind(FrameClock* clock) { state().bound = clock ? clock : &state().defaultClock; }

FrameClock& Time::clock() { return *state().bound; }

void Time::reset() {
    TimeState& s = state();
    s.defaultClock = FrameClock();
    s.bound = &s.defaultClock;
    s.targetFrameRate = cDefaultTargetFrameRate;
}

int Time::targetFrameRate() { return state().targetFrameRate; }

void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

}  // namespace engine
