/*
 * Takes a part, a parent, a usable speed or the world object away from toys and helper components,
 * then checks that each one logs its warning and carries on. The fixture hooks an observer into
 * the toys, so a test can step the engine until the launch shows up in the recorded acts. Warnings
 * are counted over the whole captured log, so each looping test clears it before its next case.
 */
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"
#include "tests/toys/toy_scene.h"
#include "toys/block_wall.h"
#include "toys/mesh_uv_offset.h"
#include "toys/toy_activator.h"
#include "toys/toy_boat.h"
#include "toys/toy_lift.h"
#include "toys/uv_scroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tw {
namespace {

using engine::Vector3;

class ToySceneErrorsTest : public testing::ToySceneTest {
protected:
    // The observer is set for the whole class and points at a member of this fixture, so the
    // destructor has to unhook it before that member is gone.
    ToySceneErrorsTest() { ToyBase::setObserver(&watch); }
    ~ToySceneErrorsTest() override { ToyBase::setObserver(nullptr); }

    int warnings() const { return log.count(engine::LogLevel::Warning); }
    // True for exactly one launch: a second one in the same list makes it false again, so a test
    // that binds several times must clear the acts in between.
    bool launched() const { return std::count(watch.acts.begin(), watch.acts.end(), ToyAct::Launch) == 1; }

    testing::LaunchWatch watch;
};

TEST_F(ToySceneErrorsTest, AToyMissingAPartWarnsOnceNamingItAndStillRidesTheBall) {
    struct Case {
        const char* templateName;
        const char* part;  // renamed away before the toy wakes
        std::string warning;
    };
    // The path starts at the template's root, while the warning names the object holding the toy
    // and the last step of the path: "Platform/Rope" under "Lift" is reported as Platform lacking
    // "Rope".
    const Case cases[] = {
        {"Cannon", "Turret", "[ToyCannon] Cannon has no \"Turret\"; it goes on without it"},
        {"Cannon", "Turret/Hatch", "[ToyCannon] Cannon has no \"Hatch\"; it goes on without it"},
        {"Cannon", "Turret/FireEffect", "[ToyCannon] Cannon has no \"FireEffect\"; it goes on without it"},
        {"Lift", "Puller", "[ToyLift] Platform has no \"Puller\"; it goes on without it"},
        {"Lift", "Platform/Rope", "[ToyLift] Platform has no \"Rope\"; it goes on without it"},
        {"RailPair", "RailIn/RailArm", "[ToyRail] RailIn has no \"RailArm\"; it goes on without it"},
    };
    // Toys of earlier cases stay in the scene, so each new one stands 20 further along x, from 20
    // for the first to 120 for the sixth.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // The rename must happen in the setup, while the holder is still inactive; once the toy is
        // awake it would already have found its part.
        ToyBase& bound = placeWith<ToyBase>(
            c.templateName, Vector3(x += 20.0f, 5.0f, 0.0f),
            [&](engine::SceneObject& root) { root.transform().find(c.part)->sceneObject().setName("Missing"); });
        // Checked before the ball is bound, so the one warning comes from the toy's waking and not
        // from the ride.
        EXPECT_EQ(warnings(), 1);
        EXPECT_TRUE(log.contains(c.warning));
        // The launch of the case before is still recorded here and would bring the count to two.
        watch.acts.clear();
        ball->setPos(bound.transform().position());
        ball->setCharaState(CharaState::Shoot);
        ASSERT_NE(bound.startBind(*ball, 1, -1), ToyState::None);
        ball->fixRigidBody();
        // Stops at the launch, or after 120 frames if none comes, so a toy that hangs fails the
        // test instead of blocking it.
        for (int i = 0; i < 120 && !launched(); ++i) step();
        EXPECT_TRUE(launched());
        // Frees the ball and the toys for the next case. The log is cleared after the step, so
        // that nothing logged while letting go counts there.
        ball->fixRigidBody();
        ball->releaseToyState();
        manager().releaseAllToy();
        step();
        log.clear();
    }
}

TEST_F(ToySceneErrorsTest, ALiftWithoutParentLiftsInWorldAxes) {
    engine::SceneObject& platform = scenes.createObject("Platform");
    platform.setActive(false);
    platform.transform().setLocalPosition(Vector3(0.0f, -1.0f, 1.0f));
    // With the rope supplied, the missing parent is what is left to warn about; the count of one
    // below also shows that no missing "Puller" is reported on top.
    scenes.createObject("Rope", &platform.transform());
    ToyLift& lift = platform.addComponent<ToyLift>();
    platform.setActive(true);
    EXPECT_TRUE(log.contains("[ToyLift] Platform has no parent base; it lifts in world axes"));
    EXPECT_EQ(warnings(), 1);
    ASSERT_EQ(lift.startBind(*ball, -1, -1), ToyState::Lift);
    for (int i = 0; i < 120 && !launched(); ++i) step();
    EXPECT_TRUE(launched());
}

TEST_F(ToySceneErrorsTest, ASpeedNotAboveZeroWarnsAndMovesAtNine) {
    for (float speed : {0.0f, -3.0f}) {
        SCOPED_TRACE(speed);
        // The toy sits on a child of the template's root, and its speed is set before it wakes,
        // which is when the value is checked and replaced.
        ToyBoat& boat = placeWith<ToyBoat>("Boat", Vector3(0.0f), [&](engine::SceneObject& route) {
            route.transform().find("Boat")->sceneObject().getComponent<ToyBoat>()->Speed = speed;
        });
        ToyLift& lift = placeWith<ToyLift>("Lift", Vector3(0.0f), [&](engine::SceneObject& base) {
            base.transform().find("Platform")->sceneObject().getComponent<ToyLift>()->Speed = speed;
        });
        EXPECT_EQ(boat.Speed, 9.0f);
        EXPECT_EQ(lift.Speed, 9.0f);
        // One warning from each of the two toys. The texts below are matched up to the number, so
        // its formatting is left open.
        EXPECT_EQ(warnings(), 2);
        EXPECT_TRUE(log.contains("[ToyBoat] Boat has Speed "));
        EXPECT_TRUE(log.contains("[ToyLift] Platform has Speed "));
        log.clear();
    }
}

TEST_F(ToySceneErrorsTest, HelpersWithoutTheirPartsWarnOnceAndDoNothing) {
    struct Case {
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*add)(engine::SceneObject&);
        std::string warning;
    };
    const Case cases[] = {
        {[](engine::SceneObject& o) { o.addComponent<BlockWall>().invoke(); },
         "[BlockWall] Odd has no collider; it blocks nothing"},
        {[](engine::SceneObject& o) { o.addComponent<UVScroller>(); },
         "[UVScroller] Odd has no renderer material; nothing scrolls"},
        {[](engine::SceneObject& o) { o.addComponent<MeshUVOffset>(); },
         "[MeshUVOffset] Odd has no mesh filter; nothing is offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        engine::SceneObject& odd = scenes.createObject("Odd");
        c.add(odd);
        // Two frames, so that a warning repeated every frame would push the count above one.
        step(2);
        EXPECT_EQ(warnings(), 1);
        EXPECT_TRUE(log.contains(c.warning));
        scenes.destroy(odd);
        log.clear();
    }
}

TEST_F(ToySceneErrorsTest, AnActivatorWithoutTheWorldObjectWarnsAndMovesTheReturnPointStill) {
    ToyActivator& activator =
        placeWith<ToyActivator>("Activator", Vector3(0.0f, 1.0f, 5.0f), [](engine::SceneObject& root) {
            ToyActivator& a = *root.getComponent<ToyActivator>();
            a.ActivateGimmickTime = true;
            a.ChangeLastPosition = true;
        });
    // Renamed after the activator woke and before the bind, so it is the lookup by name during the
    // bind that comes up empty.
    ball->getWorld()->sceneObject().setName("Hub");
    (void)activator.startBind(*ball, -1, -1);
    EXPECT_TRUE(log.contains("[ToyActivator] Activator finds no \"_World\"; the shot may end early"));
    EXPECT_EQ(warnings(), 1);
    // The activator stands at z 5 and the return point lands at z 3, two short of it, even though
    // the world object was not found.
    EXPECT_EQ(ball->getLastPos().z, 3.0f);
}

}  // namespace
}  // namespace tw
