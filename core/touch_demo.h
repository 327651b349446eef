#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace tw {

class AudioManager;
class EffectManager;
class TouchInput;

// The demo scene's stand-in for the ball: it owns a TouchInput, drags its
// object around, and answers taps, flicks and the back key with sounds,
// effects and a change of music. It finds or makes "_Audio" and
// "_EffectManager" from their templates, as the hub will.
class TouchDemo : public engine::Component {
public:
    int executionOrder() const override { return -100; }  // owns touch input: reads it first

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Ref<TouchInput> mInput;
    engine::Ref<AudioManager> mAudio;
    engine::Ref<EffectManager> mEffect;
};

}  // namespace tw
