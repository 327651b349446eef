#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class AudioKit;
class Engine;
class QualitySettings;
}  // namespace engine

namespace tw {

// Stage flow and progress: registers the stage components and gives the
// progress store the engine's scene manager, the audio kit and the quality
// settings it applies the options to (either may be absent). One beside
// each Engine; its end forgets the store.
class StageModule : public engine::EngineModule {
public:
    explicit StageModule(engine::Engine& engine, engine::AudioKit* audio = nullptr,
                         engine::QualitySettings* quality = nullptr);
    ~StageModule() override;
    StageModule(const StageModule&) = delete;
    StageModule& operator=(const StageModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
