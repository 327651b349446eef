#include "bosses/bosses_module.h"

#include "bosses/boss_components.h"
#include "engine/loop/engine.h"

namespace tw {

BossesModule::BossesModule(engine::Engine& engine) : mEngine(engine) {
    registerBossComponents(engine.components());
    mEngine.addModule(*this);
}

BossesModule::~BossesModule() { mEngine.removeModule(*this); }

}  // namespace tw
