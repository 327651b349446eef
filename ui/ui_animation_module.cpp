/*
 * Registers the UI components, then joins the engine's modules until destruction. The destructor
 * still uses the engine, so the engine must outlive it.
 */
#include "ui/ui_animation_module.h"

#include "engine/loop/engine.h"
#include "ui/ui_components.h"

namespace tw {

UIAnimationModule::UIAnimationModule(engine::Engine& engine) : mEngine(engine) {
    registerUIComponents(engine.components());
    engine.addModule(*this);
}

UIAnimationModule::~UIAnimationModule() { mEngine.removeModule(*this); }

}  // namespace tw
