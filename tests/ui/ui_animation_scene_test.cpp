/*
 * Loads JSON scenes that carry tweens and a controller, and checks that the fields reach the
 * components and that a loaded controller plays its tasks by itself. Each test writes a scene file
 * through the base fixture, loads it at once by name and, if that succeeds, looks up the objects
 * it describes and steps the engine to run them. The last test feeds in broken task lists and
 * expects the load to fail with a message that names the field.
 */
#include "engine/base/quaternion_math.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/scene_files_fixture.h"
#include "engine/base/log.h"
#include "engine/render/render_module.h"
#include "engine/ui/ui_module.h"
#include "ui/color_grading.h"
#include "ui/tween_color.h"
#include "ui/tween_position.h"
#include "ui/tween_position_anchored.h"
#include "ui/tween_toggle2_renderer.h"
#include "ui/ui_animation_module.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

class UIAnimationSceneTest : public engine::testing::SceneFilesTest {
protected:
    // The base fixture's engine must already hold the UI and render modules when these references
    // are bound. The animation module is added here, before a test loads its scene.
    engine::UiModule& ui = engine.get<engine::UiModule>();
    engine::RenderModule& render = engine.get<engine::RenderModule>();
    UIAnimationModule& module = engine.add<UIAnimationModule>();
};

// A DoTask picks its tween by Param, which matches a TaskID on the banner: 1 slides it in, 2
// shrinks it to nothing. Each WaitUntil holds the list until the started tween has ended, and
// Disable then switches the banner off. PlayOnAwake starts the list without a call from the test.
constexpr const char* cBanner = R"({"objects": [{
  "name": "Banner",
  "components": [
    {"type": "TweenPosition", "fields": {"TaskID": 1, "Duration": 0.5, "TweenType": "OutExpo",
                                          "From": [0, -100, 0], "To": [0, 0, 0]}},
    {"type": "TweenScale", "fields": {"TaskID": 2, "Duration": 0.25, "From": [1, 1, 1], "To": [0, 0, 0],
                                       "TweenCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
    {"type": "UIController", "fields": {"ControllerID": 4, "PlayOnAwake": true, "mUIChain": ["object:Banner"],
      "TaskList": [{"TaskType": "DoTask", "Param": 1}, {"TaskType": "WaitUntil"},
                   {"TaskType": "DoTask", "Param": 2}, {"TaskType": "WaitUntil"}, {"TaskType": "Disable"}]}}
  ]}]})";

TEST_F(UIAnimationSceneTest, SceneCarriesTweensAndAControllerThatPlaysThem) {
    write("scenes", "banner", cBanner);
    std::string error;
    ASSERT_TRUE(scenes.loadSceneNow("banner", engine::LoadMode::Single, error)) << error;
    engine::SceneObject* banner = scenes.findObject("Banner");
    ASSERT_NE(banner, nullptr);
    auto* controller = banner->getComponent<UIController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ControllerID, 4);
    ASSERT_EQ(controller->TaskList.size(), 5u);
    EXPECT_EQ(controller->TaskList[1].TaskType, TweenTaskType::WaitUntil);
    // This task has no Param in the scene, and a left-out Param reads as 0.
    EXPECT_EQ(controller->TaskList[1].Param, 0);
    // 0.5 s for the slide plus 0.25 s for the shrink, which run one after the other.
    EXPECT_NEAR(controller->calcTotalTime(), 0.75f, 1e-6f);

    engine.step();
    // With OutExpo y is -100 x 2^(-10p). It reaches -50 at p = 0.1, three frames into the half
    // second, so after one step it is still below that.
    EXPECT_LT(banner->transform().localPosition().y, -50.0f);
    // 0.75 s is about 45 frames; the limit of 60 ends the wait if Disable never comes.
    for (int i = 0; i < 60 && banner->activeSelf(); ++i) engine.step();
    EXPECT_FALSE(banner->activeSelf());
    // Exact equality: both tweens have to land on To before the banner is switched off.
    EXPECT_EQ(banner->transform().localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(banner->transform().localScale(), engine::Vector3(0.0f));
}

// Every component type the layer adds, with its settable fields, as a scene
// carries them.
constexpr const char* cEveryTween = R"({"objects": [
  {"name": "Partner", "components": [{"type": "MeshRenderer"}]},
  {"name": "Panel", "components": [
    {"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasGroup"}, {"type": "MeshRenderer"},
    {"type": "TweenAlpha", "fields": {"TaskID": 1, "From": 0.5, "To": 1}},
    {"type": "TweenAlphaGroup", "fields": {"From": 0, "To": 1}},
    {"type": "TweenColor", "fields": {"From": "#FF0000", "To": "#0000FF80"}},
    {"type": "TweenFill", "fields": {"From": 0, "To": 1}},
    {"type": "TweenSize", "fields": {"From": [10, 10], "To": [20, 20]}},
    {"type": "TweenOffsetMinMax", "fields": {"FromA": [-1, 0], "ToA": [0, 0], "FromB": [0, 0], "ToB": [0, 0]}},
    {"type": "TweenPositionAnchored", "fields": {"From": [0, -200], "To": [0, 0], "XAxis": false,
                                                 "IsRelative": true}},
    {"type": "TweenPositionAnchoredC", "fields": {"From": [0, 0], "To": [5, 5],
                                                  "XCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
    {"type": "TweenBlink", "fields": {"Wait": 0.5, "Interval": 0.2}},
    {"type": "TweenToggleRenderer", "fields": {"From": false, "To": true}},
    {"type": "TweenToggle2Renderer", "fields": {"ToggleWith": "object:Partner"}},
    {"type": "ColorGrading", "fields": {"ColorMax": "#FFFFFF", "ColorMin": "#000000", "Pattern": "Sin",
                                        "Speed": 0.25}}
  ]},
  {"name": "Sprite", "components": [{"type": "SpriteRenderer"},
    {"type": "TweenAlphaSprite", "fields": {"From": 1, "To": 0}}]}
]})";

TEST_F(UIAnimationSceneTest, SceneCarriesEveryTweenAndTheTintPulse) {
    // Opened before the load, so messages from loading count in the checks at the end too.
    engine::LogCapture log;
    write("scenes", "every", cEveryTween);
    std::string error;
    ASSERT_TRUE(scenes.loadSceneNow("every", engine::LoadMode::Single, error)) << error;
    engine::SceneObject* panel = scenes.findObject("Panel");
    ASSERT_NE(panel, nullptr);
    // ColorGrading sits on the same object but is no UITween, so it does not count among the
    // eleven.
    EXPECT_EQ(panel->getComponents<UITween>().size(), 11u);
    EXPECT_EQ(panel->getComponent<TweenPositionAnchored>()->To, engine::Vector2(0.0f));  // relative to (0, 0)
    EXPECT_FALSE(panel->getComponent<TweenPositionAnchored>()->XAxis);
    EXPECT_EQ(panel->getComponent<TweenToggle2Renderer>()->ToggleWith.get(), scenes.findObject("Partner"));
    EXPECT_EQ(panel->getComponent<ColorGrading>()->Pattern, ColorGradingPattern::Sin);
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_EQ(panel->getComponent<TweenColor>()->To.a, 128.0f / 255.0f);
    engine.step();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);  // every tween found its target
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(UIAnimationSceneTest, MalformedTasksAreLoadErrorsNamingTheField) {
    struct Case {
        const char* task;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"TaskType": "Jump"})", "no member named 'Jump'"},
        {R"({"Param": 3})", "a task needs a TaskType"},
        {R"({"TaskType": "Wait", "Frames": 3})", "unknown task field 'Frames'"},
        {R"({"TaskType": "Wait", "Param": 1.5})", "expected a whole number"},
        {R"("Wait")", "expected a task"},
    };
    for (const Case& c : cases) {
        // Each task is pasted into the same otherwise valid scene, so the task itself is what
        // fails the load.
        write("scenes", "bad", std::string(R"({"objects": [{"name": "P", "components": [{"type": "UIController",
            "fields": {"TaskList": [)") + c.task + "]}}]}]}");
        // Without this the next case, written under the same name, could meet the earlier text.
        engine.library().setRoot(engine.library().root());  // forget the last file
        std::string error;
        EXPECT_FALSE(scenes.loadSceneNow("bad", engine::LoadMode::Single, error)) << c.task;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_NE(error.find("TaskList"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tw
