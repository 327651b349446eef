/*
 * Adds itself to the engine when made, and leaves it before its requests end.
 */
#include "engine/net/net_module.h"

#include "engine/loop/engine.h"

namespace engine {

NetModule::NetModule(Engine& engine) : mEngine(engine) { mEngine.addModule(*this); }
NetModule::~NetModule() { mEngine.removeModule(*this); }

}  // namespace engine
