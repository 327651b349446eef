#pragma once

#include <memory>

namespace engine {

class AudioKit;

// The machine's audio device, fed from the kit's mixer on the device's own
// thread; the game thread only posts commands, so it never waits on it. For
// live play in the window: headless runs never open one. Closing it (its
// destruction) stops the feeding, so close it before the kit goes.
class AudioDevice {
public:
    // Starts the kit mixing. Without a device (a machine without sound, or a
    // driver that refuses) returns null after one info line: the game plays
    // on silent.
    static std::unique_ptr<AudioDevice> open(AudioKit& kit);

    virtual ~AudioDevice() = default;

    // Blocks of the mix the device has pulled so far.
    virtual long pulled() const = 0;

protected:
    AudioDevice() = default;
};

}  // namespace engine
