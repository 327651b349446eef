/*
 * Adds TobichiliKun to the caller's registry under the name "TobichiliKun", keeping no state.
 */
#include "bosses/boss_components.h"

#include "bosses/tobichili_kun.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void registerBossComponents(engine::ComponentRegistry& registry) {
    registry.add<TobichiliKun>("TobichiliKun");
}

}  // namespace tw
