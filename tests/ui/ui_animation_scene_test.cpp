#include "engine/base/quaternion_math.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/scene/scene_files_fixture.h"
#include "ui/tween_position.h"
#include "ui/ui_animation_module.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

class UIAnimationSceneTest : public engine::testing::SceneFilesTest {
protected:
    UIAnimationModule module{engine};
};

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
    EXPECT_EQ(controller->TaskList[1].Param, 0);
    EXPECT_NEAR(controller->calcTotalTime(), 0.75f, 1e-6f);

    engine.step();
    EXPECT_LT(banner->transform().localPosition().y, -50.0f);
    for (int i = 0; i < 60 && banner->activeSelf(); ++i) engine.step();
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(banner->transform().localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(banner->transform().localScale(), engine::Vector3(0.0f));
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
        write("scenes", "bad", std::string(R"({"objects": [{"name": "P", "components": [{"type": "UIController",
            "fields": {"TaskList": [)") + c.task + "]}}]}]}");
        engine.library().setRoot(engine.library().root());  // forget the last file
        std::string error;
        EXPECT_FALSE(scenes.loadSceneNow("bad", engine::LoadMode::Single, error)) << c.task;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_NE(error.find("TaskList"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tw
