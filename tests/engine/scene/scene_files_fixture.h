#pragma once

#include "engine/loop/engine.h"
#include "tests/engine/storage/temp_folder.h"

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
        std::filesystem::create_directories(mRoot / "scenes");
        std::filesystem::create_directories(mRoot / "templates");
        engine.library().setRoot(mRoot);
    }

    void write(const std::string& folder, const std::string& name, const std::string& text) {
        std::ofstream(mRoot / folder / (name + ".json")) << text;
    }

    Engine engine;
    SceneManager& scenes = engine.scenes();

private:
    TempFolder mTemp;
    std::filesystem::path mRoot = mTemp.path();
};

}  // namespace engine::testing
