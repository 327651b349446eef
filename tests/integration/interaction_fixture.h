#pragma once

#include "home/home_stage.h"

#include "engine/audio/audio_module.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "screens/hint_type.h"
#include "tests/integration/world_fixture.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tw::testing {

// Stage0012 (it has a star) with its ball at rest and the HUD idle, and
// touches written relative to the next frame: {0, "down 1 X Y"} is the
// finger going down in the frame the next step runs.
class InteractionTest : public WorldTest {
protected:
    ~InteractionTest() override { engine::Application::reset(); }

    World& ready(const std::string& scene = "Stage0012") {
        engine::Application::reset();
        engine::Input::setSource(&input);
        // A player who has been home: the home hint ends with the ball at
        // rest, where the back key would open the menu.
        progress().setProgress(hintProgressBit(HintType::Tutorial_Home));
        // The news board has had its once-a-run showing, which would hold
        // the ball until a tap.
        HomeStage::mNoticeShownOnce = true;
        World& hub = load(scene);
        // The back key now and then closes a first-visit hint.
        int frame = 0;
        EXPECT_TRUE(stepUntil([&] {
            if (world() && world()->isInHint() && ++frame % 30 == 0) input.press();
            return ball() && ball()->isCharaState(CharaState::Idle) && hud().isState(UIState::Idle) && !world()->isInHint();
        }));
        step(30);  // the side buttons have slid in
        sounds();
        return hub;
    }
    UIManager2D& hud() { return *world()->getUI2D(); }
    engine::SceneObject& part(std::string_view path) { return hud().transform().find(path)->sceneObject(); }
    UIButtonEX& button(std::string_view path) { return *part(path).getComponent<UIButtonEX>(); }
    bool shows(std::string_view path) { return WorldTest::shows(hud(), path); }
    // Where a HUD part is on the screen, in pixels.
    engine::Vector2 at(std::string_view path) {
        const engine::Vector3 p = part(path).transform().position();
        return {p.x, p.y};
    }

    struct Event {
        int frame;  // from the next step's frame
        std::string rest;
    };
    void play(const std::vector<Event>& events) {
        const std::int64_t next = engine.clock().frameCount() + 1;
        std::string script;
        for (const Event& e : events) {
            const std::size_t space = e.rest.find(' ');
            const std::string verb = e.rest.substr(0, space);
            const std::string args = space == std::string::npos ? "" : e.rest.substr(space);
            script += verb + " " + std::to_string(next + e.frame) + args + "\n";
        }
        engine::InputScriptResult parsed = engine::parseInputScript(script, "test script");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        mScript = std::make_unique<engine::ScriptedInputSource>(std::move(parsed.script));
        engine::Input::setSource(mScript.get());
    }
    static std::string xy(engine::Vector2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }
    // A finger down on p for `hold` frames, then up; steps until it is gone.
    void tap(engine::Vector2 p, int hold = 2) {
        play({{0, "down 1 " + xy(p)}, {hold, "up 1"}});
        step(hold + 2);
    }
    void tap(std::string_view path, int hold = 2) { tap(at(path), hold); }
    // The snapshot screen closes by its own Back button.
    void tapSnapshotBack() {
        const engine::SceneObject* snapshot = engine.scenes().findObject("SnapshotObj");
        const engine::Transform* back = snapshot ? snapshot->transform().find("UISnapshot/BackButton") : nullptr;
        ASSERT_NE(back, nullptr);
        tap(engine::Vector2(back->position().x, back->position().y), 1);
    }
    void backKey() {
        play({{0, "back"}});
        step();
    }
    // The sounds played since the last call, as "play NAME" per line.
    std::vector<std::string> sounds() {
        auto& recorder = engine.get<engine::AudioModule>().kit().recorder();
        std::vector<std::string> lines = recorder.lines();
        recorder.clear();
        return lines;
    }
    int played(const std::vector<std::string>& lines, std::string_view effect) {
        const std::string prefix = "play " + std::string(effect) + " ";
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    bool logged(std::string_view text) const {
        const auto entries = log.entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.message.find(text) != std::string::npos; });
    }

private:
    std::unique_ptr<engine::ScriptedInputSource> mScript;
};

}  // namespace tw::testing
