#include "online/online_module.h"

#include "engine/loop/engine.h"
#include "engine/scene/kept_object.h"
#include "online/bundles/bundle_manager.h"
#include "online/online_components.h"

namespace tw {

OnlineModule::OnlineModule(engine::Engine& engine, engine::RequestLimits headerLimits)
    : mEngine(engine), mHeaderLimits(headerLimits) {
    registerOnlineComponents(engine.components());
    mEngine.addModule(*this);
}

OnlineModule::~OnlineModule() { mEngine.removeModule(*this); }

BundleManager& OnlineModule::bundleManager() {
    if (BundleManager* live = mBundleManager.get()) return *live;
    BundleManager& made = engine::createKeptComponent<BundleManager>(mEngine.scenes(), BundleManager::cObjectName);
    mBundleManager = &made;
    return made;
}

}  // namespace tw
