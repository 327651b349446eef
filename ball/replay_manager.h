#pragma once

#include "engine/scene/component.h"

namespace tw {

class World;

// Plays a run back on "UIReplay", kept across scenes, and carries what the
// replayed run ended with across the restart of its stage: the stage to
// enter next (9999 the home hub) and whether the stamina ran out.
class ReplayManager : public engine::Component {
public:
    // Nothing records shots yet, so a playback has nothing to play and ends
    // as it begins.
    void begin(World& world) { (void)world; }

    void setNextStage(int stage) { mNextStage = stage; }
    int getNextStage() const { return mNextStage; }
    void setIsHungry(bool hungry) { mIsHungry = hungry; }
    bool isHungry() const { return mIsHungry; }

private:
    int mNextStage = 0;
    bool mIsHungry = false;
};

}  // namespace tw
