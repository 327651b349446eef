#pragma once

#include "engine/loop/engine_module.h"
#include "online/bundles/bundle_manager.h"

namespace engine {
class BundlesModule;
class Engine;
}  // namespace engine

namespace tw {

// The online services of one engine: registers their component types and
// binds the bundle manager to the engine's scenes and bundles. One beside
// each Engine, after its BundlesModule; its end forgets the bundle manager.
class OnlineModule : public engine::EngineModule {
public:
    OnlineModule(engine::Engine& engine, engine::BundlesModule& bundles,
                 engine::RequestLimits headerLimits = BundleManager::cHeaderLimits);
    ~OnlineModule() override;
    OnlineModule(const OnlineModule&) = delete;
    OnlineModule& operator=(const OnlineModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
