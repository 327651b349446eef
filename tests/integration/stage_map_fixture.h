#pragma once

#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "screens/ui_element.h"
#include "tests/integration/world_fixture.h"
#include "ui/ui_stage_route.h"

#include <optional>
#include <string_view>

namespace tw::testing {

// Touches from a script whose frame numbers count from the frame it was
// given on, and the back key on demand.
class MapInput : public engine::InputSource {
public:
    void play(std::string_view text, std::int64_t firstFrame) {
        engine::InputScriptResult parsed = engine::parseInputScript(text, "map");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        mScript.emplace(std::move(parsed.script));
        mBase = firstFrame - 1;
    }
    void pressBack() { mBack = true; }
    void produceFrame(std::int64_t frame, engine::InputFrame& out) override {
        if (mScript) mScript->produceFrame(frame - mBase, out);
        out.backKeyDown = out.backKeyDown || mBack;
        mBack = false;
    }

private:
    std::optional<engine::ScriptedInputSource> mScript;
    std::int64_t mBase = 0;
    bool mBack = false;
};

// The authored stage map: home (Stage0000) and the icons of stages 1, 2,
// 12, 13, 80 and 1001, with the routes 0-1, 1-2, 2-12, 12-13, 0-80 and
// 13-0. Stage scenes are copies of Stage0012 (WorldTest::stage).
class StageMapTest : public WorldTest {
protected:
    StageMapTest() { engine::Input::setSource(&touches); }

    // The map beside whatever is loaded, through its first frame.
    StageManager& map() {
        if (StageManager* found = stages()) return *found;
        load(StageManager::cSceneName, engine::LoadMode::Additive);
        step();
        return *stages();
    }
    StageManager* stages() {
        return GameUtility::findComponent<StageManager>(engine.scenes(), StageManager::cObjectName);
    }
    // A script whose frame 1 is the next frame stepped.
    void script(std::string_view text) { touches.play(text, engine.clock().frameCount() + 1); }
    void back() {
        touches.pressBack();
        step();
    }
    bool loaded(std::string_view scene) const { return engine.scenes().getSceneByName(scene) != nullptr; }
    static std::vector<std::int32_t> route() { return *SaveDataManager::mScoreData.mCurrentRoutes; }
    static void setRoute(std::vector<std::int32_t> stages) { *SaveDataManager::mScoreData.mCurrentRoutes = std::move(stages); }
    static void flag(std::initializer_list<int> stages) {
        for (const int s : stages) (*SaveDataManager::mScoreData.mFlaggedStages)[std::size_t(s)] = true;
    }
    static void reach(std::initializer_list<int> stages) {
        for (const int s : stages) (*SaveDataManager::mScoreData.mClearedStages)[std::size_t(s)] = true;
    }
    // The map's object at a path below "Canvas/Maps".
    engine::SceneObject* part(std::string_view path) {
        engine::Transform* found = map().transform().find("Canvas/Maps/" + std::string(path));
        return found ? &found->sceneObject() : nullptr;
    }
    bool shown(std::string_view path) {
        engine::SceneObject* found = part(path);
        return found && found->activeSelf();
    }
    std::string spriteOf(std::string_view path) {
        engine::SceneObject* found = part(path);
        engine::Image* image = found ? found->getComponent<engine::Image>() : nullptr;
        return image ? image->sprite().name : "";
    }
    int linesWith(std::string_view fragment) const {
        int n = 0;
        for (const engine::LogEntry& entry : log.entries()) n += entry.message.find(fragment) != std::string::npos;
        return n;
    }
    int saves() const { return linesWith("[SequenceData] progress saved"); }

    MapInput touches;
};

}  // namespace tw::testing
