/*
 * Registers the core component types, then joins the engine's module list until destruction.
 */
#include "core/core_module.h"

#include "core/core_components.h"
#include "engine/loop/engine.h"

namespace tw {

CoreModule::CoreModule(engine::Engine& engine) : mEngine(engine) {
    registerCoreComponents(engine.components());
    mEngine.addModule(*this);
}

CoreModule::~CoreModule() { mEngine.removeModule(*this); }

}  // namespace tw
