#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace tw {

// The boss of the Shou stage, on the object "BossShou". This form carries
// only the event camera its first hint switches on.
class BossShou : public engine::Component {
public:
    void enableEventCamera() {
        mEventCamera = true;
        engine::Log::info("[BossShou] event camera on");
    }
    bool isEventCamera() const { return mEventCamera; }

private:
    bool mEventCamera = false;
};

}  // namespace tw
