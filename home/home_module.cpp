/*
 * Registers the home component types, then keeps the module added to the engine for its own
 * lifetime.
 */
#include "home/home_module.h"

#include "home/home_components.h"
#include "engine/loop/engine.h"

namespace tw {

HomeModule::HomeModule(engine::Engine& engine) : mEngine(engine) {
    registerHomeComponents(engine.components());
    mEngine.addModule(*this);
}

HomeModule::~HomeModule() { mEngine.removeModule(*this); }

}  // namespace tw
