#include "online/online_module.h"

#include "engine/loop/engine.h"
#include "online/bundles/bundle_manager.h"
#include "online/online_components.h"

namespace tw {

OnlineModule::OnlineModule(engine::Engine& engine, engine::BundlesModule& bundles, engine::RequestLimits headerLimits)
    : mEngine(engine) {
    registerOnlineComponents(engine.components());
    BundleManager::reset();
    BundleManager::bind(&engine.scenes(), &bundles, headerLimits);
    mEngine.addModule(*this);
}

OnlineModule::~OnlineModule() {
    BundleManager::bind(nullptr, nullptr);
    BundleManager::reset();
    mEngine.removeModule(*this);
}

}  // namespace tw
