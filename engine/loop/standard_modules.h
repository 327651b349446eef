#pragma once

#include "engine/bundles/bundles_module.h"
#include "engine/net/net_module.h"
#include "engine/platform/platform_module.h"

namespace engine {

class Engine;

// Every engine module the game runs with. Modules run their phases in the
// order they are made: web transfers advance before the bundle loads that
// read them. The runner and whole-game tests make one beside their Engine.
class StandardModules {
public:
    explicit StandardModules(Engine& engine)
        : mNet(engine), mBundles(engine, mNet.requests()), mPlatform(engine) {}

    NetModule& net() { return mNet; }
    BundlesModule& bundles() { return mBundles; }

private:
    NetModule mNet;
    BundlesModule mBundles;
    PlatformModule mPlatform;
};

}  // namespace engine
