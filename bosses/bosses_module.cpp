/*
 * Adds three component types to the engine's registry, then joins the engine's module list until
 * destruction. The destructor still uses the engine reference, so the engine must outlive this
 * object.
 */
#include "bosses/bosses_module.h"

#include "bosses/boss_hawk.h"
#include "bosses/boss_shou.h"
#include "bosses/tobichili_kun.h"
#include "engine/loop/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace tw {

BossesModule::BossesModule(engine::Engine& engine) : mEngine(engine) {
    engine::ComponentRegistry& registry = engine.components();
    registry.add<TobichiliKun>("TobichiliKun");
    registry.add<BossShou>("BossShou");
    registry.add<BossHawk>("BossHawk");
    mEngine.addModule(*this);
}

BossesModule::~BossesModule() { mEngine.removeModule(*this); }

}  // namespace tw
