#pragma once

#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "ui/ui_tween.h"

namespace tw {

class AudioManager;

// A tween that animates nothing: each play plays one sound effect, so the
// controllers and play settings that start a screen's animations start its
// sounds too. Its clock never runs.
class PlaySound : public UITween {
public:
    static void describe(engine::FieldRegistrar<PlaySound>& r);

    SoundEffect SoundID = SoundEffect::None;
    float Volume = 1.0f;
    float Pitch = 1.0f;

    // Either direction plays the same sound.
    void play(bool reverse) override;

protected:
    void onInit() override;
    void onReset() override {}
    void onDone() override {}
    void applyTween() override {}

private:
    engine::Ref<AudioManager> audioManager;
};

}  // namespace tw
