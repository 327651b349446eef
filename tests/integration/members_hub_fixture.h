#pragma once

#include "core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "home/home_stage.h"
#include "tests/integration/interaction_fixture.h"

#include <string>
#include <string_view>

namespace tw::testing {

// The authored home hub at rest, with its 2D root's parts at hand.
class MembersHubTest : public InteractionTest {
protected:
    HomeStage& home() { return *world()->getHomeStage(); }
    engine::SceneObject& homePart(std::string_view path) {
        engine::SceneObject* root = engine.scenes().findObject("UIRootHome");
        return root->transform().find(path)->sceneObject();
    }
    engine::Vector2 homeAt(std::string_view path) {
        const engine::Vector3 p = homePart(path).transform().position();
        return {p.x, p.y};
    }
    // The frame of the first log line holding the text after `from`, or -1.
    int frameOf(std::string_view text, std::size_t from = 0) const {
        const auto& entries = log.entries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i].message.find(text) != std::string::npos) return int(i);
        }
        return -1;
    }
    int countLogged(std::string_view text) const {
        int n = 0;
        for (const auto& e : log.entries()) n += e.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace tw::testing
