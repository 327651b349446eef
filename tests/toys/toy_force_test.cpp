/*
 * Checks a pad that gives the ball a single push and lets it fly on. The tests either offer the
 * ball directly through pushOf(), which returns the change in velocity, or move it into the pad's
 * trigger and let the steps find the contact. A pad that has pushed stays bound and does nothing
 * more until the manager releases the toys.
 */
#include "toys/toy_force.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "tests/toys/toy_scene.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::Vector3;

// One distance covers all three axes; the components are printed because the distance does not
// tell which of them is off.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(engine::distance(actual, expected), 0.0f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class ToyForceTest : public testing::ToySceneTest {
protected:
    ToyForceTest() { ball->releaseRigidBody(); }

    ToyForce& pad(Vector3 push, bool ownAxes, SoundEffect sound = SoundEffect::Gimmick) {
        ToyForce& made = place<ToyForce>("ForcePad", Vector3(0.0f, 0.0f, 20.0f));
        made.cPushForce = push;
        made.TransformDirection = ownAxes;
        made.Sound = sound;
        return made;
    }
    // The velocity change of one offer of the ball to the toy.
    Vector3 pushOf(ToyBase& toy) {
        const Vector3 before = velocity();
        // The answer is None whether the pad pushes or not, so a push can be read from the
        // velocity but not from the result.
        EXPECT_EQ(toy.startBind(*ball, -1, -1), ToyState::None);
        return velocity() - before;
    }
};

TEST_F(ToyForceTest, ThePushIsInThePadsAxesOrTheWorldsAsSet) {
    const float mass = ball->getComponent<engine::RigidBody>()->mass();
    for (bool ownAxes : {true, false}) {
        SCOPED_TRACE(ownAxes);
        ToyForce& turned = pad(Vector3(0.0f, 6.0f, 0.0f), ownAxes);
        // A quarter turn about z carries the pad's up axis to world -x, so (0, 6, 0) in its own
        // axes is (-6, 0, 0) in the world. The push acts as an impulse: the velocity gained is the
        // push divided by the mass.
        turned.transform().setRotation(engine::angleAxis(90.0f, Vector3(0.0f, 0.0f, 1.0f)));
        expectNear(pushOf(turned), (ownAxes ? Vector3(-6.0f, 0.0f, 0.0f) : Vector3(0.0f, 6.0f, 0.0f)) / mass);
        EXPECT_EQ(played("Gimmick"), 1);
        EXPECT_EQ(ball->getToyState(), ToyState::None);
    }
}

TEST_F(ToyForceTest, APadPushesOnceAShotAndAgainAfterTheRest) {
    ToyForce& once = pad(Vector3(0.0f, 0.0f, 3.0f), false);
    EXPECT_GT(engine::length(pushOf(once)), 0.0f);
    expectNear(pushOf(once), Vector3(0.0f));
    EXPECT_EQ(played("Gimmick"), 1);
    manager().releaseAllToy();
    EXPECT_GT(engine::length(pushOf(once)), 0.0f);
}

TEST_F(ToyForceTest, AZeroPushStillSoundsAndCountsAndNoSoundIsSilent) {
    ToyForce& zero = pad(Vector3(0.0f), false);
    // A push of zero still uses up the pad: it sounds, binds and registers like any other.
    expectNear(pushOf(zero), Vector3(0.0f));
    EXPECT_EQ(played("Gimmick"), 1);
    EXPECT_TRUE(zero.isBound());
    EXPECT_EQ(manager().registeredCount(), 1);

    ToyForce& silent = pad(Vector3(1.0f, 0.0f, 0.0f), false, SoundEffect::None);
    pushOf(silent);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ToyForceTest, TheShotBallCrossingThePadTwiceIsPushedOnce) {
    ToyForce& crossed = pad(Vector3(0.0f, 5.0f, 0.0f), false);
    engine::RigidBody& body = *ball->getComponent<engine::RigidBody>();
    body.setKinematic(true);  // carried through by hand, so only the pad changes its velocity
    int pushes = 0;
    // The ball is taken 20 units away between passes, so the second is a new entry into the
    // trigger and not a lasting contact. Reading a count uses it up, so the counts of the passes
    // can be added.
    for (int pass = 0; pass < 2; ++pass) {
        ball->setPos(Vector3(0.0f, 0.0f, 20.0f));
        step(3);
        pushes += played("Gimmick");
        ball->setPos(Vector3(0.0f, 0.0f, 0.0f));
        step(3);
    }
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(crossed.isBound());
}

TEST_F(ToyForceTest, ATouchedToyObjectWithoutAToyIsWarnedAbout) {
    // Destroys the component alone; the object keeps its name, which the warning has to quote.
    scenes.destroy(pad(Vector3(0.0f), false));  // its trigger stays
    ball->setPos(Vector3(0.0f, 0.0f, 20.0f));
    step(3);
    EXPECT_TRUE(log.contains("[Rumblet] \"ForcePad\" carries no ToyBase; contact skipped"));
}

}  // namespace
}  // namespace tw
