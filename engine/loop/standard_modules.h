#pragma once

#include "engine/net/net_module.h"
#include "engine/platform/platform_module.h"
#include "engine/ui/ui_module.h"

namespace engine {

class Engine;

// Every engine module the game runs with, in the order their phases run.
// The runner and whole-game tests make one beside their Engine.
class StandardModules {
public:
    explicit StandardModules(Engine& engine) : mUi(engine), mNet(engine), mPlatform(engine) {}

    UiModule& ui() { return mUi; }
    NetModule& net() { return mNet; }

private:
    UiModule mUi;
    NetModule mNet;
    PlatformModule mPlatform;
};

}  // namespace engine
