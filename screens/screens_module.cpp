/*
 * Registers the component types, then joins the engine; the destructor leaves it, so the engine
 * must outlive this object.
 */
#include "screens/screens_module.h"

#include "screens/screens_components.h"
#include "engine/loop/engine.h"

namespace tw {

ScreensModule::ScreensModule(engine::Engine& engine) : mEngine(engine) {
    registerScreensComponents(engine.components());
    mEngine.addModule(*this);
}

ScreensModule::~ScreensModule() { mEngine.removeModule(*this); }

}  // namespace tw
