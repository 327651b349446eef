#pragma once

#include "app/run_trace.h"
#include "ui/ui_controller_observer.h"

namespace app {

// Each entry a UI controller acts on, as "ui: Banner 0 DoTask 1".
class UIControllerTrace : public tw::UIControllerObserver {
public:
    explicit UIControllerTrace(RunTrace& trace) : mTrace(trace) {}
    void taskReached(const tw::UIController& controller, int index, const tw::TweenTask& task) override;

private:
    RunTrace& mTrace;
};

}  // namespace app
