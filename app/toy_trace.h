#pragma once

#include "app/run_trace.h"
#include "toys/toy_observer.h"

namespace app {

// What toys do with the ball, as "toy: Rail launches at (0, 1, 9) moving (0, 4, 6.93)".
class ToyTrace : public tw::ToyObserver {
public:
    explicit ToyTrace(RunTrace& trace) : mTrace(trace) {}
    void toyActed(const tw::ToyBase& toy, tw::ToyAct act, const tw::Rumblet* ball) override;

private:
    RunTrace& mTrace;
};

}  // namespace app
