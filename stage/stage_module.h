#pragma once

#include "engine/base/ref.h"
#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}  // namespace engine

namespace tw {

class SequenceData;

// Stage flow and progress: registers the stage components, holds the
// engine's progress store and sets what it needs from the device.
class StageModule : public engine::EngineModule {
public:
    explicit StageModule(engine::Engine& engine);
    ~StageModule() override;
    StageModule(const StageModule&) = delete;
    StageModule& operator=(const StageModule&) = delete;

    // Made on first use (again should its object go) and kept across scenes.
    SequenceData& progress();

private:
    engine::Engine& mEngine;
    engine::Ref<SequenceData> mProgress;
};

}  // namespace tw
