#pragma once

#include "ball/replay_track.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"

#include <string_view>
#include <vector>

namespace tw {

class World;

// Plays a run back on "UIReplay", kept across scenes, and carries what the
// replayed run ended with across the restart of its stage: the stage to
// enter next (9999 the home hub) and whether the stamina ran out. Nothing
// records shots yet: whoever has tracks puts them in the list.
class ReplayManager : public engine::Component {
public:
    static constexpr float cShotWait = 1.0f;  // seconds from a track's swap to its shot

    // A playback still running is stopped first, so the list plays once.
    void begin(World& world);

    std::vector<ReplayTrack>& tracks() { return mTracks; }

    void setNextStage(int stage) { mNextStage = stage; }
    int getNextStage() const { return mNextStage; }
    void setIsHungry(bool hungry) { mIsHungry = hungry; }
    bool isHungry() const { return mIsHungry; }

private:
    engine::Sequence playTracks(engine::Ref<World> world);
    static void report(std::string_view text);

    std::vector<ReplayTrack> mTracks;
    int mNextStage = 0;
    bool mIsHungry = false;
    engine::SequenceHandle mPlayback;
};

}  // namespace tw
