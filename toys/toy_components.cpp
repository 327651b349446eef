/*
 * Adds ToyBase, ToyRail and BlockWall to the given component registry, each under its own class
 * name as the lookup string.
 */
#include "toys/toy_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"
#include "toys/block_wall.h"
#include "toys/toy_base.h"
#include "toys/toy_rail.h"

namespace tw {

void registerToyComponents(engine::ComponentRegistry& registry) {
    registry.add<ToyBase>("ToyBase");
    registry.add<ToyRail>("ToyRail");
    registry.add<BlockWall>("BlockWall");
}

}  // namespace tw
