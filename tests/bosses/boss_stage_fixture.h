#pragma once

#include "app/authored_bundle_scene.h"
#include "engine/scene/scene.h"
#include "tests/integration/stage_map_fixture.h"

#include <string>
#include <string_view>

namespace tw::testing {

// An authored boss stage, from its bundle folder as the runner takes it,
// loaded and one frame on.
class BossStageTest : public StageMapTest {
protected:
    void play(const char* scene) {
        const std::string folder = app::AuthoredBundleScene::findFolder(engine.library().root(), scene);
        std::string error;
        ASSERT_TRUE(lent.lend(engine.library(), folder, scene, error)) << error;
        load(scene);
        step();
    }
    // A root of the loaded stage, active or not.
    engine::SceneObject* root(std::string_view name) {
        for (engine::SceneObject* object : engine.scenes().activeScene()->roots()) {
            if (object->name() == name) return object;
        }
        return nullptr;
    }

    app::AuthoredBundleScene lent;
};

}  // namespace tw::testing
