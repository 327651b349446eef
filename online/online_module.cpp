/*
 * Joins the online services to an engine for as long as the module object lives.
 */
#include "online/online_module.h"

#include "engine/loop/engine.h"
#include "online/bundles/bundle_manager.h"
#include "online/online_components.h"

namespace tw {

OnlineModule::OnlineModule(engine::Engine& engine, engine::RequestLimits headerLimits)
    : mEngine(engine), mHeaderLimits(headerLimits) {
    registerOnlineComponents(engine.components());
    // Done at this end too, so that this engine does not start with an instance left from before.
    BundleManager::reset();
    mEngine.addModule(*this);
}

OnlineModule::~OnlineModule() {
    BundleManager::reset();
    mEngine.removeModule(*this);
}

}  // namespace tw
