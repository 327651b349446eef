#pragma once

#include "engine/audio/audio_module.h"
#include "engine/net/net_module.h"
#include "engine/platform/platform_module.h"
#include "engine/render/render_module.h"

namespace engine {

class Engine;

// Every engine module the game runs with, in the order their phases run.
// The runner and whole-game tests make one beside their Engine.
class StandardModules {
public:
    explicit StandardModules(Engine& engine) : mNet(engine), mPlatform(engine), mRender(engine), mAudio(engine) {}

    NetModule& net() { return mNet; }
    RenderModule& render() { return mRender; }
    AudioModule& audio() { return mAudio; }

private:
    NetModule mNet;
    PlatformModule mPlatform;
    RenderModule mRender;
    AudioModule mAudio;
};

}  // namespace engine
