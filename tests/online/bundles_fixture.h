#pragma once

#include "ball/ball_module.h"
#include "core/core_module.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "engine/net/net_module.h"
#include "engine/physics/physics_module.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/build_settings.h"
#include "online/bundles/bundle_manager.h"
#include "online/online_module.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_for_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace tw::testing {

using engine::testing::LoopbackServer;
using engine::testing::ScriptedAnswer;

// A bundle as the build packed it, the bytes the content server serves.
inline std::string packedBundle(const std::string& name) {
    std::ifstream in(engine::BundlesModule::packedFolder() / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An engine with the game's ball and online modules, the packaged bundles,
// a cache of the test's own and the content server on loopback. Downloads
// give up after a second without a byte or two seconds in all, so no test
// waits long.
class GameBundlesTest : public ::testing::Test {
protected:
    GameBundlesTest() {
        engine.library().setRoot(engine::AssetPaths::root());
        engine::BuildSettings settings;
        settings.bundleServerUrl = server.url("/bundles/");
        engine::BuildSettings::setCurrent(settings);
    }
    ~GameBundlesTest() override { engine::BuildSettings::resetCurrent(); }

    void serve(const std::string& name, ScriptedAnswer answer) { server.script("/bundles/" + name, std::move(answer)); }
    void servePacked(const std::string& name) {
        serve(name, {.body = packedBundle(name), .contentType = "application/octet-stream"});
    }
    int requests(const std::string& method) const {
        int count = 0;
        for (const auto& received : server.received()) count += received.method == method;
        return count;
    }

    bool stepUntil(const std::function<bool()>& done) {
        return engine::testing::stepUntilWorkEnds([&] { engine.step(); }, done);
    }

    LoopbackServer server;
    engine::testing::TempFolder folder;
    static constexpr engine::RequestLimits cImpatient{.maxBodyBytes = 1 << 20,
                                                      .stallLimit = std::chrono::seconds(1),
                                                      .connectTimeout = std::chrono::milliseconds(1000),
                                                      .timeout = std::chrono::milliseconds(2000)};
    engine::Engine engine{{.bundles = {.cacheFolder = folder.path() / "cache", .limits = cImpatient}}};
    engine::PhysicsModule& physics = engine.get<engine::PhysicsModule>();
    engine::NetModule& net = engine.get<engine::NetModule>();
    engine::BundlesModule& bundles = engine.get<engine::BundlesModule>();
    CoreModule& core = engine.add<CoreModule>();  // ball templates carry its touch input
    BallModule& ball = engine.add<BallModule>();
    OnlineModule& online = engine.add<OnlineModule>(cImpatient);
};

}  // namespace tw::testing
