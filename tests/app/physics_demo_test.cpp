#include "app/demo_module.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/storage/asset_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> demoTrace(int frames) {
    LogCapture log;
    Engine engine;
    engine.add<app::DemoModule>();
    engine.library().setRoot(AssetPaths::root());
    std::string error;
    EXPECT_TRUE(engine.scenes().loadSceneNow("physics_demo", LoadMode::Single, error)) << error;
    for (int i = 0; i < frames; ++i) engine.step();
    std::vector<std::string> trace;
    for (const LogEntry& entry : log.entries()) {
        if (entry.message.starts_with("[ContactReporter]")) trace.push_back(entry.message);
    }
    return trace;
}

TEST(PhysicsDemo, TheSameRunTwiceTracesTheSameAndTheBallComesToRest) {
    const std::vector<std::string> first = demoTrace(300);  // 5 s
    const auto has = [&](const std::string& fragment) {
        return std::any_of(first.begin(), first.end(),
                           [&](const std::string& line) { return line.find(fragment) != line.npos; });
    };
    EXPECT_TRUE(has("Ball hit Ramp"));
    EXPECT_TRUE(has("Ball entered Zone"));
    EXPECT_TRUE(has("Ball hit Floor, normal (0, 1, 0)"));
    EXPECT_TRUE(has("Ball came to rest at ("));
    EXPECT_EQ(first, demoTrace(300));
}

}  // namespace
}  // namespace engine
