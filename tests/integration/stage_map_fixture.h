#pragma once

#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/scene/scene_manager.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/ui/button_base.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_module.h"
#include "screens/ui_element.h"
#include "tests/integration/world_fixture.h"
#include "ui/ui_stage_route.h"

#include <cmath>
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

// The game's stage map, as its route table draws it: among others the
// routes 0-1, 0-6, 0-80, 0-200, 1-2, 2-3, 12-13, 13-14 and 13-18; stage 17 leads
// home, and 38 has no icon. Stage scenes are copies of Stage0012
// (WorldTest::stage).
class StageMapTest : public WorldTest {
protected:
    explicit StageMapTest(engine::EngineSettings settings = {}) : WorldTest(std::move(settings)) {
        engine::Input::setSource(&touches);
    }

    // The map beside whatever is loaded, through its first frame.
    StageManager& map() {
        if (StageManager* found = stages()) return *found;
        loadScene(StageManager::cSceneName, engine::LoadMode::Additive);
        step();
        return *stages();
    }
    StageManager* stages() {
        return GameUtility::findComponent<StageManager>(engine.scenes(), StageManager::cObjectName);
    }
    // A scene copied from Stage0012 under that stage's name, with the map
    // beside it; the stage started as the map would start it.
    World& playWithMap(int number) {
        const std::string scene = stage(number);
        loadScene(StageManager::cSceneName);
        load(scene, engine::LoadMode::Additive);
        engine.scenes().setActiveScene(*engine.scenes().getSceneByName(scene));
        step();
        world()->startStage();
        EXPECT_TRUE(stepUntil([this] { return log.contains("starts: theme"); }));
        log.clear();
        return *world();
    }
    // The screen pixel that touches the map point (map units) as the pick reads it.
    engine::Vector2 pixelOnMap(engine::Vector2 point) {
        const StageManager& stages = map();
        const TouchInput& input = *stages.sceneObject().getComponent<TouchInput>();
        const engine::Vector2 half(float(input.getSWHalf()), float(input.getSHHalf()));
        return point * stages.getMapZoom() / input.getScreenRatio() + half;
    }
    // A tap that picks the icon of that stage from where the map stands;
    // a flick ends 60 pixels away.
    void tapIcon(int stageNumber, bool flick = false) {
        const StageManager& stages = map();
        const engine::Vector2 at = stages.getStageIcon(stageNumber)->getAnchoredPos() +
                                   engine::Vector2(stages.getMapPos()) + engine::Vector2(0.0f, -25.0f);
        const engine::Vector2 pixel = pixelOnMap(at);
        const int x = int(std::lround(pixel.x));
        const int y = int(std::lround(pixel.y));
        script(flick ? engine::format("down 1 0 {0} {1}\nmove 2 0 {2} {1}\nup 3 0", x, y, x + 60)
                     : engine::format("down 1 0 {0} {1}\nup 3 0", x, y));
        step(4);
    }
    // A scripted tap on a button, at a pixel the UI's own raycast gives it.
    void tapButton(const engine::SceneObject& button) {
        const std::optional<std::pair<int, int>> at = pixelOf(button);
        if (!at) return;
        script(engine::format("down 1 0 {0} {1}\nup 3 0", at->first, at->second));
        step(4);
    }
    std::optional<std::pair<int, int>> pixelOf(const engine::SceneObject& button) {
        const engine::UiModule& ui = engine.get<engine::UiModule>();
        for (int y = 8; y < 1920; y += 16) {
            for (int x = 8; x < 1080; x += 16) {
                const engine::UiHit hit = ui.raycast({float(x), float(y)});
                if (hit.button && &hit.button->sceneObject() == &button) return std::pair{x, y};
            }
        }
        ADD_FAILURE() << "no pixel touches " << button.name();
        return std::nullopt;
    }
    // A script whose frame 1 is the next frame stepped.
    void script(std::string_view text) { touches.play(text, engine.clock().frameCount() + 1); }
    void back() {
        touches.pressBack();
        step();
    }
    void pressBack() override { touches.pressBack(); }
    bool loaded(std::string_view scene) { return engine.scenes().getSceneByName(scene) != nullptr; }
    static std::vector<std::int32_t> route() { return *SaveDataManager::mScoreData.mCurrentRoutes; }
    static void setRoute(std::vector<std::int32_t> stages) { *SaveDataManager::mScoreData.mCurrentRoutes = std::move(stages); }
    static void flag(std::initializer_list<int> stages) {
        for (const int s : stages) (*SaveDataManager::mScoreData.mFlaggedStages)[std::size_t(s)] = true;
    }
    static void reach(std::initializer_list<int> stages) {
        for (const int s : stages) (*SaveDataManager::mScoreData.mClearedStages)[std::size_t(s)] = true;
    }
    // The map's object at a path below "Canvas/Maps"; the map itself for "".
    engine::SceneObject* part(std::string_view path) {
        const std::string full = path.empty() ? "Canvas/Maps" : "Canvas/Maps/" + std::string(path);
        engine::Transform* found = map().transform().find(full);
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
