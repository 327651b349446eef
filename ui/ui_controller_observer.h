#pragma once

#include "ui/tween_task.h"

namespace tw {

class UIController;

// Watches controllers run their lists (the runner traces them).
class UIControllerObserver {
public:
    // The controller acts on entry `index` now.
    virtual void taskReached(const UIController& controller, int index, const TweenTask& task) = 0;

protected:
    ~UIControllerObserver() = default;
};

}  // namespace tw
