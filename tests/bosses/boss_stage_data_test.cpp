/*
 * Loads each authored boss stage, runs it for a single frame and checks that the objects,
 * components and ground its boss relies on are there. Nothing is played: the objects are found
 * among the stage's roots, and the ground is probed with downward rays. The captured log serves as
 * a second check, as the bosses report there what they fail to find. The heights and depths probed
 * belong to the same course that the run-to-the-end test uses, so moving the perch or the ledge
 * affects both.
 */
#include "bosses/boss_hawk.h"
#include "bosses/boss_shou.h"
#include "bosses/tobichili_kun.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "stage/goal_star.h"
#include "tests/bosses/boss_stage_fixture.h"
#include "toys/toy_base.h"
#include "ui/ui_tween.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw {
namespace {

// The authored boss stages hold what their bosses and hints look up by name.
class BossStageDataTest : public testing::BossStageTest {
protected:
    // The height of the ground found straight below a point, if any.
    static std::optional<float> groundBelow(engine::Vector3 point) {
        // The ray is 40 units long and sees only the layers in the ball's ground mask. From a
        // start height of 5 it reaches down to -35; ground lower than that counts as none.
        const auto hit = engine::Physics::raycast(point, {0.0f, -1.0f, 0.0f}, 40.0f, Rumblet::cGroundMask);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }
};

TEST_F(BossStageDataTest, StageSeventyFiveHoldsTheHawkItsMarkerCamerasAndACourseThatReachesThePerch) {
    play("Stage0075");
    EXPECT_EQ(world()->getStageID(), 75);
    EXPECT_EQ(app::AuthoredBundleScene::findFolder(engine.library().root(), "Stage0075"), "canyon");
    EXPECT_EQ(app::AuthoredBundleScene::findFolder(engine.library().root(), "Stage0300"), "miyako");
    EXPECT_EQ(app::AuthoredBundleScene::findFolder(engine.library().root(), "Stage0038"), "");
    engine::SceneObject* hawk = root("BossHawk");
    ASSERT_NE(hawk, nullptr);
    EXPECT_NE(hawk->getComponent<BossHawk>(), nullptr);
    EXPECT_NE(hawk->getComponent<TobichiliKun>(), nullptr);
    const engine::Collider* collider = hawk->getComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger()) << "the hawk never knocks the ball about";
    EXPECT_FALSE(hawk->getComponentsInChildren<UITween>(false).empty()) << "it flaps";
    const engine::Transform* effect = hawk->transform().find("DefeatEffect");
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->sceneObject().activeSelf()) << "off until the defeat";
    EXPECT_NE(effect->sceneObject().getComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_NE(effect->sceneObject().getComponent<UITween>(), nullptr);
    for (const char* name : {"DangerCircle", "EventCamera", "EventCamera2"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(root(name), nullptr) << "a root, so the marker's local place is a world place";
    }
    EXPECT_TRUE(root("EventCamera")->activeSelf());
    EXPECT_FALSE(root("EventCamera2")->activeSelf());
    // Matches the start of the hawk's messages about things it cannot find, so one failed lookup
    // of that form is enough to fail here.
    EXPECT_FALSE(log.contains("[BossHawk] no "));

    // Ground on both sides of the drop-in limit and past the retreat limit,
    // a ledge under the perch, and a toy that takes the ball up to it.
    for (const float z : {-10.0f, -23.5f, -24.5f, -30.0f, -34.0f}) {
        SCOPED_TRACE(z);
        EXPECT_TRUE(groundBelow({0.0f, 5.0f, z}).has_value());
    }
    // The ray starts at 19, above the height of 17 where the ball is put to beat the hawk. The
    // ledge must be found below 17, so that the ball is not inside it, and above 14, so that it
    // stays close under the perch.
    const std::optional<float> ledge = groundBelow({30.0f, 19.0f, -40.0f});
    ASSERT_TRUE(ledge.has_value());
    EXPECT_LT(*ledge, 17.0f);
    EXPECT_GT(*ledge, 14.0f);
    const engine::SceneObject* cannon = root("Cannon");
    ASSERT_NE(cannon, nullptr);
    EXPECT_NE(cannon->getComponent<ToyBase>(), nullptr);
}

TEST_F(BossStageDataTest, StageThreeHundredHoldsShouItsCameraAndAGoalThatEndsTheRun) {
    play("Stage0300");
    EXPECT_EQ(world()->getStageID(), 300);
    const engine::SceneObject* shou = root("BossShou");
    ASSERT_NE(shou, nullptr);
    EXPECT_NE(shou->getComponent<BossShou>(), nullptr);
    EXPECT_NE(shou->getComponent<engine::MeshRenderer>(), nullptr);
    // root() also finds objects that are switched off, so a null here means the camera is truly
    // absent and not just hidden.
    ASSERT_NE(root("EventCamera00"), nullptr);
    EXPECT_FALSE(root("EventCamera00")->activeSelf()) << "found while active, then switched off";
    // A failed camera lookup is logged with this tag, and so is switching the camera on; neither
    // may happen on loading.
    EXPECT_FALSE(log.contains("[BossShou]"));
    const engine::SceneObject* star = root("Star");
    ASSERT_NE(star, nullptr);
    ASSERT_NE(star->getComponent<GoalStar>(), nullptr);
    // The run-to-the-end test waits for this same number in the goal's log line.
    EXPECT_EQ(star->getComponent<GoalStar>()->getNextStage(), 9999);
}

}  // namespace
}  // namespace tw
