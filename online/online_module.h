#pragma once

#include "engine/base/ref.h"
#include "engine/loop/engine_module.h"
#include "engine/net/request_limits.h"
#include "online/bundles/bundle_manager.h"

namespace engine {
class Engine;
}  // namespace engine

namespace tw {

// The online services of one engine: registers their component types,
// holds the engine's bundle manager and what it asks of the module.
class OnlineModule : public engine::EngineModule {
public:
    explicit OnlineModule(engine::Engine& engine, engine::RequestLimits headerLimits = BundleManager::cHeaderLimits);
    ~OnlineModule() override;
    OnlineModule(const OnlineModule&) = delete;
    OnlineModule& operator=(const OnlineModule&) = delete;

    // How long a bundle size question may take.
    const engine::RequestLimits& headerLimits() const { return mHeaderLimits; }
    // Made on first use (again should its object go) and kept across scenes.
    BundleManager& bundleManager();

private:
    engine::Engine& mEngine;
    engine::RequestLimits mHeaderLimits;
    engine::Ref<BundleManager> mBundleManager;
};

}  // namespace tw
