#pragma once

#include "engine/audio/audio_module.h"
#include "engine/bundles/bundles_module.h"
#include "engine/net/net_module.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/platform_module.h"
#include "engine/render/render_module.h"
#include "engine/ui/ui_module.h"

namespace engine {

class Engine;

// Every engine module the game runs with. Modules run their phases in the
// order they are made: web transfers advance before the bundle loads that
// read them. The runner and whole-game tests make one beside their Engine.
class StandardModules {
public:
    explicit StandardModules(Engine& engine)
        : mPhysics(engine),
          mRender(engine),
          mAudio(engine),
          mUi(engine),
          mNet(engine),
          mBundles(engine, mNet.requests()),
          mPlatform(engine) {}

    PhysicsModule& physics() { return mPhysics; }
    RenderModule& render() { return mRender; }
    AudioModule& audio() { return mAudio; }
    UiModule& ui() { return mUi; }
    NetModule& net() { return mNet; }
    BundlesModule& bundles() { return mBundles; }

private:
    PhysicsModule mPhysics;
    RenderModule mRender;
    AudioModule mAudio;
    UiModule mUi;
    NetModule mNet;
    BundlesModule mBundles;
    PlatformModule mPlatform;
};

}  // namespace engine
