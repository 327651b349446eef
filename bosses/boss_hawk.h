#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace tw {

// The hawk boss, on the object "BossHawk". This form carries only the second
// event camera its defeat hint switches on.
class BossHawk : public engine::Component {
public:
    void enableEventCamera2() {
        mEventCamera2 = true;
        engine::Log::info("[BossHawk] event camera 2 on");
    }
    bool isEventCamera2() const { return mEventCamera2; }

private:
    bool mEventCamera2 = false;
};

}  // namespace tw
