#pragma once

#include "engine/net/net_module.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/platform_module.h"

namespace engine {

class Engine;

// Every engine module the game runs with, in the order their phases run.
// The runner and whole-game tests make one beside their Engine.
class StandardModules {
public:
    explicit StandardModules(Engine& engine) : mPhysics(engine), mNet(engine), mPlatform(engine) {}

    PhysicsModule& physics() { return mPhysics; }
    NetModule& net() { return mNet; }

private:
    PhysicsModule mPhysics;
    NetModule mNet;
    PlatformModule mPlatform;
};

}  // namespace engine
