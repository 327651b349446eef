#include "online/online_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "online/bundles/bundle_manager.h"
#include "online/ads/ads_manager.h"

namespace tw {

void registerOnlineComponents(engine::ComponentRegistry& registry) {
    registry.add<BundleManager>("BundleManager");
    registry.add<AdsManager>("AdsManager");
}

}  // namespace tw
