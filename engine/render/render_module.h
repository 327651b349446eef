#pragma once

#include "engine/loop/engine_module.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_assets.h"

#include <filesystem>
#include <memory>

namespace engine {

class Engine;

// The render module of one engine: registers the render components and the
// "texture:" and "material:" asset kinds, loads the asset table, and owns
// the quality settings the game sets.
class RenderModule : public EngineModule {
public:
    // The packaged table unless told otherwise.
    static std::filesystem::path defaultTablePath();

    explicit RenderModule(Engine& engine, const std::filesystem::path& table = defaultTablePath());
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    RenderAssets& assets() { return *mAssets; }
    QualitySettings& quality() { return mQuality; }
    void resetQuality() { mQuality = QualitySettings(); }

private:
    Engine& mEngine;
    // Shared with the engine's asset resolvers, which may outlive the module.
    std::shared_ptr<RenderAssets> mAssets;
    QualitySettings mQuality;
};

}  // namespace engine
