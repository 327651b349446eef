#pragma once

#include "engine/audio/audio_kit.h"
#include "engine/loop/engine_module.h"

namespace engine {

class Engine;
class SceneManager;

// The audio module of one engine: owns the engine's audio kit (fresh with
// each engine) and registers the audio components. The runner prints the
// "sound" lines, when asked, by attaching a listener to kit().recorder().
class AudioModule : public EngineModule {
public:
    explicit AudioModule(Engine& engine);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    AudioKit& kit() { return mKit; }

private:
    Engine& mEngine;
    AudioKit mKit;
};

}  // namespace engine
