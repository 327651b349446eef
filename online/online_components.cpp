/*
 * Enters five component types in the given registry, each under a string equal to its class name.
 * The string is the lookup key, so renaming a class must leave it as it is.
 */
#include "online/online_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "online/ads/ads_manager.h"
#include "online/bundles/bundle_manager.h"
#include "online/network/network_request.h"
#include "online/season/season_event.h"
#include "online/version_writer.h"

namespace tw {

void registerOnlineComponents(engine::ComponentRegistry& registry) {
    registry.add<BundleManager>("BundleManager");
    registry.add<AdsManager>("AdsManager");
    registry.add<NetworkRequest>("NetworkRequest");
    registry.add<VersionWriter>("VersionWriter");
    registry.add<SeasonEvent>("SeasonEvent");
}

}  // namespace tw
