#pragma once

#include "engine/loop/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

// An engine whose scene library reads from a fresh temporary folder that the
// test fills with write().
class SceneFilesTest : public ::testing::Test {
protected:
    SceneFilesTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mRoot = std::filesystem::temp_directory_path() / "tw_scene_tests" /
                (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "scenes");
        std::filesystem::create_directories(mRoot / "templates");
        engine.library().setRoot(mRoot);
    }
    ~SceneFilesTest() override { std::filesystem::remove_all(mRoot); }

    void write(const std::string& folder, const std::string& name, const std::string& text) {
        std::ofstream(mRoot / folder / (name + ".json")) << text;
    }

    Engine engine;
    SceneManager& scenes = engine.scenes();

private:
    std::filesystem::path mRoot;
};

}  // namespace engine::testing
