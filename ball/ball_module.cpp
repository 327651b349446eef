/*
 * Registers the component types before joining the engine; the destructor only removes the module,
 * so the engine must outlive it.
 */
#include "ball/ball_module.h"

#include "ball/ball_components.h"
#include "engine/loop/engine.h"

namespace tw {

BallModule::BallModule(engine::Engine& engine) : mEngine(engine) {
    registerBallComponents(engine.components());
    mEngine.addModule(*this);
}

BallModule::~BallModule() { mEngine.removeModule(*this); }

}  // namespace tw
