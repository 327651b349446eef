/*
 * Checks a toy that lets the ball fly on untouched when the part code is -1, and hands a code of
 * zero or more to the activator it builds on. The fixture places one candle and frees the ball's
 * rigid body, so that an unwanted change of its motion would show. The last test turns to the
 * activator alone, which gathers the UI controllers of its target objects when it becomes active.
 */
#include "toys/toy_candle.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "tests/toys/toy_scene.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class ToyCandleTest : public testing::ToySceneTest {
protected:
    // Runs after the member initialisers below, so the candle is already placed when the body is
    // released.
    ToyCandleTest() { ball->releaseRigidBody(); }

    // Must stay declared before effect: members are initialised in this order, and effect is
    // looked up through candle.
    ToyCandle& candle = place<ToyCandle>("Candle", engine::Vector3(0.0f, 0.0f, 20.0f));
    engine::SceneObject& effect = candle.transform().find("Effect")->sceneObject();
};

TEST_F(ToyCandleTest, TheBallFliesOnSilentlyWithTheEffectHiddenAndASecondTouchChangesNothing) {
    EXPECT_FALSE(effect.activeSelf());
    ball->getComponent<engine::RigidBody>()->setVelocity(engine::Vector3(0.0f, 0.0f, 5.0f));
    for (int touch = 0; touch < 2; ++touch) {
        EXPECT_EQ(candle.startBind(*ball, -1, -1), ToyState::None);
        EXPECT_FALSE(ball->getComponent<engine::RigidBody>()->isKinematic());
        EXPECT_EQ(ball->getToyState(), ToyState::None);
        EXPECT_EQ(ball->getComponent<engine::RigidBody>()->velocity(), engine::Vector3(0.0f, 0.0f, 5.0f));
    }
    EXPECT_TRUE(candle.isBound());
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(effect.activeSelf());
    // No target is set, so the activator would have logged this had the touch reached it.
    EXPECT_FALSE(log.contains("mTargetController is empty"));
}

TEST_F(ToyCandleTest, APartCodeOfZeroOrMoreGoesToTheActivatorWithItsWarning) {
    candle.IsPauseRumblet = true;
    EXPECT_EQ(candle.startBind(*ball, 0, -1), ToyState::Wait);
    EXPECT_TRUE(log.contains("mTargetController is empty"));
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(ToyCandleTest, OnlyOnceKeepsTheActivatorBoundThroughTheRest) {
    // The false pass ends unbound, so the true pass starts with a fresh bind. In the other order
    // the second touch would meet a candle that is still bound.
    for (bool once : {false, true}) {
        SCOPED_TRACE(once);
        candle.ActiveOnlyOnce = once;
        candle.startBind(*ball, -1, -1);
        manager().releaseAllToy();
        EXPECT_EQ(candle.isBound(), once);
    }
}

TEST_F(ToyCandleTest, ACandleWithoutItsEffectWarnsByName) {
    engine::SceneObject& bare = scenes.createObject("BareCandle");
    bare.addComponent<ToyCandle>();
    EXPECT_TRUE(log.contains("[ToyCandle] BareCandle has no child \"Effect\""));
}

TEST_F(ToyCandleTest, TheActivatorCollectsTheControllersOfItsTargetsInOrder) {
    engine::SceneObject& holder = scenes.createObject("Switch");
    // The holder stays inactive until Targets is filled, because the controllers are collected on
    // activation; a component added to an active object would find the list empty.
    holder.setActive(false);
    engine::SceneObject& first = scenes.createObject("First");
    engine::SceneObject& plain = scenes.createObject("Plain");
    engine::SceneObject& second = scenes.createObject("Second");
    UIController& a = first.addComponent<UIController>();
    UIController& b = second.addComponent<UIController>();
    ToyActivator& activator = holder.addComponent<ToyActivator>();
    activator.Targets = {&first, &plain, &second};
    holder.setActive(true);
    // Plain has no UIController and is skipped without leaving a gap, so three targets give two
    // entries.
    ASSERT_EQ(activator.targetControllers().size(), 2u);
    EXPECT_EQ(activator.targetControllers()[0].get(), &a);
    EXPECT_EQ(activator.targetControllers()[1].get(), &b);
    EXPECT_EQ(activator.startBind(*ball, -1, -1), ToyState::None);
    EXPECT_FALSE(log.contains("mTargetController is empty"));
}

}  // namespace
}  // namespace tw
