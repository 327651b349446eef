/*
 * Steps a small engine with one walker in it and checks how the control, the character, the
 * animator and the rigid body work together. Tests of the control let the engine's frames drive
 * it, while tests of the character leave the control out and call Move or the animator hook
 * themselves. The first frame is stepped before the components are examined or driven.
 */
#include "ball/walker_character.h"
#include "ball/walker_control.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/animator_move.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class WalkerTest : public ::testing::Test {
protected:
    // Leaving the control out means no other caller feeds the character a move, so a test decides
    // when the first Move happens. The stored pointers do not own the components and refer to the
    // walker made last.
    engine::SceneObject& walker(bool withControl) {
        engine::SceneObject& object = engine.scenes().createObject("Walker");
        object.addComponent<engine::RigidBody>();
        animator = &object.addComponent<engine::Animator>();
        character = &object.addComponent<WalkerCharacter>();
        if (withControl) object.addComponent<WalkerControl>();
        return object;
    }
    // The tag is what the control's warning asks for, so it must be set for the camera to count as
    // the main one.
    void mainCamera(float yaw) {
        engine::SceneObject& object = engine.scenes().createObject("Main");
        object.setTag("MainCamera");
        object.transform().setRotation(engine::angleAxis(yaw, engine::Vector3(0, 1, 0)));
        object.addComponent<engine::Camera>();
    }

    void steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.step();
    }

    // Declared before the engine, so it is constructed first and destroyed last and can hold lines
    // from the engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    engine::Animator* animator = nullptr;
    WalkerCharacter* character = nullptr;
};

TEST_F(WalkerTest, TheStandingControlTurnsNothingAndForwardSettlesToZero) {
    mainCamera(30.0f);
    engine::SceneObject& object = walker(true);
    engine.step();
    EXPECT_TRUE(object.getComponent<engine::RigidBody>()->freezeRotation());
    // Forward starts at 1 so that there is something to decay. With no input it has to fall below
    // 0.01 within 60 frames.
    animator->setFloat("Forward", 1.0f);
    animator->setSpeed(0.5f);
    const engine::Quaternion facing = object.transform().rotation();
    steps(60);
    EXPECT_EQ(object.getComponent<WalkerControl>()->getMove(), engine::Vector3(0.0f));
    EXPECT_EQ(object.transform().rotation(), facing);
    EXPECT_LT(animator->getFloat("Forward"), 0.01f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f) << "a zero move leaves the speed";
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(WalkerTest, RootMotionMovesTheBodyOnlyAfterTheFirstMoveAndKeepsItsFall) {
    engine::SceneObject& object = walker(false);
    engine.step();
    engine::RigidBody& body = *object.getComponent<engine::RigidBody>();
    const engine::AnimatorMove move{.deltaPosition = engine::Vector3(0.1f, 0.5f, 0.0f)};
    body.setVelocity(engine::Vector3(0, -3, 0));
    // Before the first Move the hook must leave the velocity alone, even though the animation
    // reports a displacement.
    engine::ComponentHooks::onAnimatorMove(*character, move);
    EXPECT_EQ(body.velocity(), engine::Vector3(0, -3, 0));
    // A zero move is enough to let root motion through from here on.
    character->Move(engine::Vector3(0.0f));
    engine::ComponentHooks::onAnimatorMove(*character, move);
    // A displacement of 0.1 in a frame of 1/60 second becomes a velocity of 6. The animation's 0.5
    // upwards is dropped, and the body keeps its own -3.
    EXPECT_NEAR(body.velocity().x, 0.1f * 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(body.velocity().y, -3.0f);
}

TEST_F(WalkerTest, ALongMoveIsNormalisedAndAShortOneKeepsItsLength) {
    walker(false);
    engine.step();
    struct Case {
        engine::Vector3 move;
        float forward;
    };
    // The third move has length 5 and becomes (0.6, 0, 0.8), hence forward 0.8. The second is
    // shorter than 1 and must not be stretched to full length.
    for (const Case& c : {Case{{0, 0, 3}, 1.0f}, Case{{0, 0, 0.4f}, 0.4f}, Case{{3, 0, 4}, 0.8f}}) {
        character->Move(c.move);
        EXPECT_NEAR(character->getForwardAmount(), c.forward, 1e-5f);
    }
    // The last move was not zero, so the speed follows the multiplier, unlike the zero move in the
    // first test.
    EXPECT_FLOAT_EQ(animator->speed(), character->m_AnimSpeedMultiplier);
}

TEST_F(WalkerTest, WithoutAMainCameraItWarnsOnceAndUsesTheWorldAxes) {
    engine::SceneObject& object = walker(true);
    steps(10);
    // Ten frames and one warning, so the lookup's failure is not reported again on each frame.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[WalkerControl] Warning: no main camera found. Third person character needs a Camera "
                             "tagged \"MainCamera\", for camera-relative controls."));
    // Holds although this test puts no ground under the walker.
    EXPECT_TRUE(character->isGrounded());
    EXPECT_EQ(object.getComponent<WalkerControl>()->getMove(), engine::Vector3(0.0f));
}

}  // namespace
}  // namespace tw
