#pragma once

#include "engine/bundles/bundle_writer.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A bundle with a template and a sprite that share the name "Pip", and a stage scene.
inline std::vector<std::uint8_t> pipBundle() {
    return BundleWriter()
        .add(BundleAssetType::Template, "Pip", R"({"root": {"name": "Pip", "children": [{"name": "Hat"}]}})")
        .add(BundleAssetType::Sprite, "Pip", R"({"width": 128, "height": 96, "color": "#FF8000"})")
        .add(BundleAssetType::Scene, "Stage0001",
             R"({"objects": [{"name": "StageRoot", "children": [{"name": "Goal"}]}]})")
        .bytes();
}

// An engine with a bundles module whose package and cache folders are fresh
// temporary folders of the test's own.
class BundlesTest : public ::testing::Test {
protected:
    BundlesTest() {
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "package");
    }
    ~BundlesTest() override { std::filesystem::remove_all(mRoot); }

    void writePackaged(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((mRoot / "package" / relative).parent_path());
        std::ofstream(mRoot / "package" / relative, std::ios::binary) << text;
    }
    void writePackaged(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        writePackaged(name, std::string(bytes.begin(), bytes.end()));
    }

    // Frames with a short real pause between them, as the engine would run
    // them; the bound turns a load that never ends into a failure, not a hang.
    bool stepUntilDone(const BundleRequest& request, int maxFrames = 4000) {
        for (int frame = 0; frame < maxFrames && !request.isDone(); ++frame) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request.isDone();
    }

    std::filesystem::path mRoot = std::filesystem::temp_directory_path() / "tw_bundles_tests" /
                                  (std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                                   "." + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine engine{{.bundles = {.packageFolder = mRoot / "package", .cacheFolder = mRoot / "cache"}}};
    BundlesModule& bundles = engine.get<BundlesModule>();
};

}  // namespace engine::testing
