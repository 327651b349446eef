#include "ball/ball_text.h"
#include "engine/base/vector_math.h"
#include "tests/integration/skill_fixture.h"
#include "toys/block_wall.h"
#include "ui/ui_button_ex.h"

#include <cmath>

namespace tw::testing {
namespace {

void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(engine::distance(actual, expected), 0.0f, tolerance) << shownVector(actual);
}

// Travelling (3, 0, 4): the shot's yaw frame is turned by atan2(3, 4).
const engine::Vector3 cTravel{3.0f, 0.0f, 4.0f};
const float cTravelYaw = 36.869898f;

TEST_F(SkillTest, ATapHoldsTheBallThenPushesItInTheTravelsYawFrame) {
    struct Case {
        SkillID skill;
        int level;
        engine::Vector3 push;  // in the shot frame
        float torque;
        SkillState after;
        int dashes;
    };
    for (const Case& c : {Case{SkillID::Dash, 2, {0, 0, 22}, 20, SkillState::Done, 1},
                          Case{SkillID::StepLeft, 1, {-14, 0, 0}, 20, SkillState::Done, 1},
                          Case{SkillID::Dossun, 3, {0, 8, 0}, 0, SkillState::Done, 0},
                          Case{SkillID::Dossun, 2, {0, -2, 0}, 0, SkillState::Done, 0},
                          Case{SkillID::Hopspin, 1, {0, 6.9282f, 4}, 60, SkillState::Active, 0}}) {
        SCOPED_TRACE(::testing::Message() << enumName(c.skill) << c.level);
        Rumblet& b = flying(c.skill, c.level, cTravel);
        RumbletCam& cam = *b.getCamera();
        cam.setCameraZoom(1.5f);  // beyond the far end: comes back as 1
        const int uses = progress().getSkillNum();
        const int dashes = progress().getSkillNumD();
        tap();
        EXPECT_TRUE(b.isSkillState(SkillState::Reacting));
        EXPECT_TRUE(b.getBody()->isKinematic());
        EXPECT_FLOAT_EQ(cam.getCameraZoomRatio(), 0.0f);
        EXPECT_TRUE(played("Skill"));
        const engine::Quaternion frame = yaw(cTravelYaw);
        const engine::Vector3 along = engine::rotate(frame, c.push);
        const UIManagerCH::SkillMarker& arrow = markers().getSkillArrow();
        EXPECT_TRUE(arrow.visible);
        expectNear(arrow.position, b.getPos() + engine::normalize(along) * 1.5f);
        EXPECT_EQ(progress().getSkillNum(), uses + 1);
        EXPECT_EQ(progress().getSkillNumD(), dashes + c.dashes);

        const engine::Vector3 heldAt = b.getPos();
        ASSERT_TRUE(stepUntil([&] { return !b.getBody()->isKinematic(); }, 40));
        EXPECT_EQ(b.getPos(), heldAt);  // not a drop of gravity during the hold
        expectNear(b.getBody()->velocity(), along);
        expectNear(b.getBody()->angularVelocity(), engine::rotate(frame, engine::Vector3(1, 0, 0)) * c.torque);
        EXPECT_FLOAT_EQ(cam.getCameraZoomRatio(), 1.0f);
        EXPECT_TRUE(cam.isShaking());
        EXPECT_TRUE(played("Shoot0"));
        EXPECT_TRUE(b.isSkillState(SkillState::Reacting));
        stepSeconds(0.1f);
        EXPECT_TRUE(b.isSkillState(c.after));
        EXPECT_FALSE(markers().getSkillArrow().visible);
    }
}

TEST_F(SkillTest, TheRotateAndSnapButtonsBlockTappedAndHeldSkillsOnly) {
    struct Case {
        SkillID skill;
        const char* button;
        bool blocked;
    };
    for (const Case& c : {Case{SkillID::Dash, "ButtonSnap", true}, Case{SkillID::Speedup, "ButtonRotate", true},
                          Case{SkillID::Topspin, "ButtonRotate", false}}) {
        SCOPED_TRACE(enumName(c.skill));
        Rumblet& b = flying(c.skill, 1, cTravel);
        engine::Transform* button = world()->getUI2D()->transform().find(c.button);
        ASSERT_NE(button, nullptr);
        UIButtonEX& pressed = *button->sceneObject().getComponent<UIButtonEX>();
        pressed.enablePress();
        const int uses = progress().getSkillNum();
        b.updateSkill(true, true);
        EXPECT_EQ(progress().getSkillNum(), uses + (c.blocked ? 0 : 1));
        b.updateSkill(false, true);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(b.getBody()->angularVelocity() != engine::Vector3(0.0f), !c.blocked);
        EXPECT_FALSE(b.isSkillState(SkillState::Reacting));
        pressed.disablePress();  // else the HUD would open its snapshot or rotate mode next frame
    }
}

TEST_F(SkillTest, ABlastHoldsTheBallAndGivesBackItsVelocityAndSpinExactly) {
    Rumblet& b = flying(SkillID::Bomb, 1, cTravel);
    const engine::Vector3 spin{1.0f, 2.0f, 3.0f};
    b.getBody()->setAngularVelocity(spin);
    step();
    const engine::Vector3 velocity = b.getBody()->velocity();
    const engine::Vector3 angular = b.getBody()->angularVelocity();
    tap();
    EXPECT_TRUE(b.isSkillState(SkillState::Reacting));
    EXPECT_TRUE(b.getBody()->isKinematic());
    EXPECT_FALSE(markers().getSkillArrow().visible);
    ASSERT_TRUE(stepUntil([&] { return b.isSkillDone(); }, 40));
    EXPECT_TRUE(log.contains("[Rumblet] blast"));
    EXPECT_TRUE(played("Cannon"));
    EXPECT_FALSE(b.getBody()->isKinematic());
    EXPECT_EQ(b.getBody()->velocity(), velocity);
    EXPECT_EQ(b.getBody()->angularVelocity(), angular);
}

TEST_F(SkillTest, AHigherLevelBlastBouncesAFallingBallUpAfterIt) {
    struct Case {
        int level;
        float fall;
        float after;
    };
    for (const Case& c : {Case{2, -6.0f, 4.0f}, Case{3, -6.0f, 4.4f}, Case{3, -2.0f, 2.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.fall);
        Rumblet& b = flying(SkillID::Bomb, c.level, cTravel);
        b.getBody()->setVelocity(engine::Vector3(3, c.fall, 4));
        ASSERT_TRUE(b.updateSkill(true, true));
        ASSERT_TRUE(stepUntil([&] { return b.isSkillDone(); }, 40));
        EXPECT_NEAR(b.getBody()->velocity().y, c.after, 1e-4f);
        EXPECT_FLOAT_EQ(b.getBody()->velocity().x, 3.0f);
    }
}

TEST_F(SkillTest, ADelayedBlastGoesOffWithThePushAndBreaksAWallNearby) {
    Rumblet& b = flying(SkillID::BombDash, 1, cTravel, 1.0f);
    engine::SceneObject& wall = box("Wall", "", 10, b.getPos() + engine::Vector3(0, 0, -3), {1, 1, 1});
    wall.addComponent<BlockWall>();
    tap();
    EXPECT_FALSE(log.contains("[Rumblet] blast"));
    ASSERT_TRUE(stepUntil([&] { return !b.getBody()->isKinematic(); }, 40));
    EXPECT_TRUE(log.contains("[Rumblet] blast"));
    EXPECT_TRUE(wall.getComponent<BlockWall>()->isBroken());
}

TEST_F(SkillTest, AFlightLastsOneSecondOfGameTimeLevelAndStraightEvenAtThreeAndAHalfTimesSpeed) {
    for (const float scale : {1.0f, 3.5f}) {
        SCOPED_TRACE(scale);
        Rumblet& b = flying(SkillID::Glider, 2, cTravel, 20.0f);
        engine::Time::setTimeScale(scale);
        const int glides = progress().getSkillNumG();
        tap();
        EXPECT_EQ(progress().getSkillNumG(), glides + 1);
        ASSERT_TRUE(stepUntil([&] { return markers().getWing().visible; }, 60));
        const float wingsAt = engine::Time::time();
        EXPECT_TRUE(played("Glider"));
        const engine::Vector3 flight = engine::rotate(yaw(cTravelYaw), engine::Vector3(0, 0, 11));
        while (markers().getWing().visible && engine::Time::time() - wingsAt < 2.0f) {
            expectNear(b.getBody()->velocity(), flight);
            EXPECT_EQ(markers().getWing().position, b.getPos());
            step();
        }
        EXPECT_TRUE(b.isSkillDone());
        EXPECT_NEAR(engine::Time::time() - wingsAt, 1.0f, 1.0f / 60.0f * scale + 1e-3f);
        engine::Time::setTimeScale(1.0f);
    }
}

TEST_F(SkillTest, AFlightEndsOnItsFirstImpact) {
    Rumblet& b = flying(SkillID::Glider, 1, engine::Vector3(0, 0, 4), 1.0f);
    box("Wall", "", 10, b.getPos() + engine::Vector3(0, 0, 4), {6, 6, 1});
    tap();
    ASSERT_TRUE(stepUntil([&] { return markers().getWing().visible; }, 60));
    const float wingsAt = engine::Time::time();
    ASSERT_TRUE(stepUntil([&] { return b.isSkillDone(); }, 120));
    EXPECT_LT(engine::Time::time() - wingsAt, 0.5f);
    EXPECT_FALSE(markers().getWing().visible);
}

TEST_F(SkillTest, GatheringTakesItemsWithinItsLevelsRadiusUntilTheBallLeavesTheShot) {
    struct Case {
        int level;
        bool takesFar;
    };
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.level);
        Rumblet& b = flying(SkillID::Collection, c.level, engine::Vector3(0.0f), 1.0f);
        world()->setMovingGimmick(30.0f);  // no rest by speed while gathering
        const engine::Vector3 at = b.getPos();
        const engine::Ref<engine::SceneObject> near(&box("Near", "ItemCandy", 11, at + engine::Vector3(2, 0, 0), {0.2f, 0.2f, 0.2f}, true));
        const engine::Ref<engine::SceneObject> far(&box("Far", "ItemCandy", 11, at + engine::Vector3(0, 0, 2.8f), {0.2f, 0.2f, 0.2f}, true));
        tap();
        EXPECT_TRUE(played("Collection"));
        EXPECT_TRUE(b.isSkillDone());
        EXPECT_FALSE(near);
        EXPECT_EQ(!far, c.takesFar);
        const UIManagerCH::SkillMarker& circle = markers().getFireCircle();
        EXPECT_TRUE(circle.visible);
        EXPECT_FLOAT_EQ(circle.size, c.level == 1 ? 2.2f : 3.0f);
        b.fixRigidBody();
        const engine::Ref<engine::SceneObject> later(&box("Later", "ItemCandy", 11, at + engine::Vector3(1, 0, 0), {0.2f, 0.2f, 0.2f}, true));
        step();
        EXPECT_FALSE(later);
        b.setCharaState(CharaState::Idle);
        const engine::Ref<engine::SceneObject> after(&box("After", "ItemCandy", 11, at + engine::Vector3(-1, 0, 0), {0.2f, 0.2f, 0.2f}, true));
        step(2);
        EXPECT_TRUE(after);
        EXPECT_EQ(markers().getFireCircle().position, b.getPos()) << "the circle follows the ball";
        b.destroy();
        step(2);
        EXPECT_FALSE(markers().getFireCircle().visible) << "and goes with it";
    }
}

TEST_F(SkillTest, AStompAtAnUnknownLevelPushesNothingAndItsBombStillGoesOff) {
    for (const SkillID skill : {SkillID::Dossun, SkillID::DossunBomb}) {
        SCOPED_TRACE(enumName(skill));
        Rumblet& b = flying(skill, 4, cTravel);
        EXPECT_TRUE(b.updateSkill(true, true));
        EXPECT_FALSE(b.isSkillState(SkillState::Reacting));
        stepSeconds(0.5f);
        EXPECT_EQ(log.contains("[Rumblet] blast"), skill == SkillID::DossunBomb);
    }
}

TEST_F(SkillTest, AHoldUpOnlyBouncesAFallingBall) {
    Rumblet& b = flying(SkillID::Funbari, 1, engine::Vector3(0, 3, 0));
    EXPECT_FALSE(b.updateSkill(true, true));
    EXPECT_FALSE(b.isSkillDone());
    b.getBody()->setVelocity(engine::Vector3(1, -10, 0));
    EXPECT_TRUE(b.updateSkill(true, true));
    EXPECT_EQ(b.getBody()->velocity(), engine::Vector3(1, 4, 0));
    EXPECT_TRUE(b.isSkillDone());
    EXPECT_TRUE(played("Jump00"));
}

}  // namespace
}  // namespace tw::testing
