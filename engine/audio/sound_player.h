#pragma once

namespace engine {

class Playback;

// The volume and pitch a source plays with. They stay set for the source's
// later plays until set again; apply also writes them to a running playback.
// Volume is linear (1 = full); pitch is in kit units, 0 neutral, and a
// negative pitch lowers the sound.
class SoundPlayer {
public:
    void setVolume(float volume);
    void setPitch(float pitch);
    float volume() const { return mVolume; }
    float pitch() const { return mPitch; }

    void apply(Playback& playback) const;

private:
    float mVolume = 1.0f;
    float mPitch = 0.0f;
};

}  // namespace engine
