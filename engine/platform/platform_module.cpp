/*
 * Registers with the engine for its own lifetime and passes the clock's frame count to
 * PlatformCallbacks at each backgroundWork call.
 */
#include "engine/platform/platform_module.h"

#include "engine/loop/engine.h"
#include "engine/platform/platform_callbacks.h"

namespace engine {

PlatformModule::PlatformModule(Engine& engine) : mEngine(engine) { mEngine.addModule(*this); }
PlatformModule::~PlatformModule() { mEngine.removeModule(*this); }

void PlatformModule::backgroundWork() { PlatformCallbacks::deliverDue(mEngine.clock().frameCount()); }

}  // namespace engine
