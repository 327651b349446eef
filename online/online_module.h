#pragma once

#include "engine/loop/engine_module.h"
#include "engine/net/request_limits.h"
#include "online/bundles/bundle_manager.h"

namespace engine {
class Engine;
}  // namespace engine

namespace tw {

// The online services of one engine: registers their component types and
// holds what the bundle manager asks of it. Its end forgets the bundle
// manager's instance.
class OnlineModule : public engine::EngineModule {
public:
    explicit OnlineModule(engine::Engine& engine, engine::RequestLimits headerLimits = BundleManager::cHeaderLimits);
    ~OnlineModule() override;
    OnlineModule(const OnlineModule&) = delete;
    OnlineModule& operator=(const OnlineModule&) = delete;

    // How long a bundle size question may take.
    const engine::RequestLimits& headerLimits() const { return mHeaderLimits; }

private:
    engine::Engine& mEngine;
    engine::RequestLimits mHeaderLimits;
};

}  // namespace tw
