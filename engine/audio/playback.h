#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"

#include <cstdint>

namespace engine {

class AudioKit;

// Handle to one playback of a cue; copies name the same playback. Calls reach
// the kit only while the playback plays: an empty handle (the play was
// skipped), an ended playback and a handle from before a kit reset read as
// not playing and ignore every call, recording nothing.
class Playback {
public:
    Playback() = default;

    std::uint32_t id() const { return mId; }  // 0 for an empty handle
    bool isPlaying() const;
    void stop();
    void setVolume(float volume);
    void setPitch(float pitch);
    // Makes it a 3D playback heard from the kit's listener (kept out of the
    // recorded calls: it changes how, not what, the game plays).
    void place(Vector3 position);

private:
    friend class AudioKit;
    Playback(AudioKit& kit, std::uint32_t id, int slot, std::uint32_t epoch);

    Ref<AudioKit> mKit;
    std::uint32_t mId = 0;
    int mSlot = 0;  // in the kit's voice pool; the id tells whether it is still ours
    std::uint32_t mEpoch = 0;
};

}  // namespace engine
