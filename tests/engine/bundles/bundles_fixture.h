#pragma once

#include "engine/bundles/bundle_writer.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/wait_for_work.h"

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
    BundlesTest() { std::filesystem::create_directories(mRoot / "package"); }

    void writePackaged(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((mRoot / "package" / relative).parent_path());
        std::ofstream(mRoot / "package" / relative, std::ios::binary) << text;
    }
    void writePackaged(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        writePackaged(name, std::string(bytes.begin(), bytes.end()));
    }

    bool stepUntilDone(const BundleRequest& request) {
        return stepUntilWorkEnds([&] { engine.step(); }, [&] { return request.isDone(); });
    }

    TempFolder mTemp;
    std::filesystem::path mRoot = mTemp.path();
    Engine engine{{.bundles = {.packageFolder = mRoot / "package", .cacheFolder = mRoot / "cache"}}};
    BundlesModule& bundles = engine.get<BundlesModule>();
};

}  // namespace engine::testing
