#pragma once

#include "engine/render/render_module.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <string>

namespace engine::testing {

// An engine with the render module and a small asset table of its own, and
// scene files written by the test.
class RenderSceneTest : public SceneFilesTest {
protected:
    static constexpr const char* cTable = R"({
      "textures": {"Stone": {"size": [64, 32]}, "LutWarm": {"size": [1024, 32]}},
      "materials": {"Rock": {"color": "#808080", "mainTexture": "Stone", "mainTextureOffset": [0.25, 0]},
                    "Glass": {"color": "#FFFFFF40", "tintColor": "#FF0000"}}
    })";

    RenderSceneTest() {
        std::string error;
        EXPECT_TRUE(render.assets().load(cTable, "table", error)) << error;
    }

    // Loads a scene of the given objects as scenes/NAME.json. The library
    // keeps what it parsed, so each scene of a test needs its own name.
    bool loadObjects(const std::string& name, const std::string& objects, std::string* errorOut = nullptr) {
        write("scenes", name, R"({"objects": [)" + objects + "]}");
        std::string error;
        const bool loaded = scenes.loadSceneNow(name, LoadMode::Single, error);
        if (errorOut) *errorOut = error;
        return loaded;
    }

    RenderModule& render = engine.get<RenderModule>();
};

}  // namespace engine::testing
