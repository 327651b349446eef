#pragma once

#include "engine/loop/engine_module.h"
#include "engine/net/web_requests.h"

namespace engine {

class Engine;

// The engine's web requests, advanced in the frame's background phase.
class NetModule : public EngineModule {
public:
    explicit NetModule(Engine& engine);
    ~NetModule() override;
    NetModule(const NetModule&) = delete;
    NetModule& operator=(const NetModule&) = delete;

    WebRequests& requests() { return mRequests; }
    void backgroundWork() override { mRequests.step(); }

private:
    Engine& mEngine;
    WebRequests mRequests;
};

}  // namespace engine
