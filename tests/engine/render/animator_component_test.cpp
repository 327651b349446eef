/*
 * Runs an Animator loaded from scene data inside a stepping engine and watches what reaches its
 * neighbours and its parameters. A second component on the same object records each root motion
 * move it is offered, so the tests can count frames in which a move was sent. The fixture's
 * pointers are filled by loadWalker, which has to run before anything else in a test.
 */
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A walker that would move itself by the animator's root motion.
class RootMotionTaker : public Component {
public:
    std::vector<AnimatorMove> moves;

protected:
    void onAnimatorMove(const AnimatorMove& move) override { moves.push_back(move); }
};

class AnimatorComponentTest : public testing::RenderSceneTest {
protected:
    void loadWalker(const char* fields) {
        // The fields text is spliced in as the value of "fields", so it must be a whole JSON
        // object, "{}" when nothing is set.
        const std::string walkerObject = R"({"name": "Walker", "components": [{"type": "Animator", "fields": )";
        ASSERT_TRUE(loadObjects("walker", walkerObject + fields + "}]}"));
        walker = scenes.findObject("Walker");
        animator = walker->getComponent<Animator>();
        taker = &walker->addComponent<RootMotionTaker>();
    }

    SceneObject* walker = nullptr;
    Animator* animator = nullptr;
    RootMotionTaker* taker = nullptr;
};

TEST_F(AnimatorComponentTest, RootMotionOffersAZeroMoveEveryFrameWhileOn) {
    loadWalker(R"({"applyRootMotion": true, "speed": 0.5})");
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_EQ(animator->speed(), 0.5f);

    for (int i = 0; i < 3; ++i) engine.step();
    // One move for each of the three steps, even though the delta is zero and the walker stays
    // put.
    ASSERT_EQ(taker->moves.size(), 3u);
    EXPECT_EQ(taker->moves[0].deltaPosition, Vector3(0.0f));
    EXPECT_EQ(walker->transform().position(), Vector3(0.0f));

    // Either switch alone stops the moves: the first step runs with root motion off, the second
    // with it on but the component disabled, so the count stays at 3.
    animator->setApplyRootMotion(false);
    engine.step();
    animator->setApplyRootMotion(true);
    animator->setEnabled(false);
    engine.step();
    EXPECT_EQ(taker->moves.size(), 3u);
}

TEST_F(AnimatorComponentTest, DampedFloatApproachesWithoutPassingAndSpeedRefusesNaN) {
    loadWalker("{}");
    EXPECT_FALSE(animator->applyRootMotion());
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_TRUE(taker->moves.empty());

    float previous = 0.0f;
    for (int i = 0; i < 30; ++i) {
        // Damping advances by the time passed in here, not by engine steps. Thirty calls cover 0.5
        // s, five times the damp time, which is enough to pass 0.99.
        animator->setFloat("Forward", 1.0f, 0.1f, 1.0f / 60.0f);
        const float now = animator->getFloat("Forward");
        EXPECT_GT(now, previous);
        EXPECT_LE(now, 1.0f);
        previous = now;
    }
    EXPECT_GT(previous, 0.99f);
    // The form without damping sets the value at once, even after a damped run.
    animator->setFloat("Forward", 0.25f);
    EXPECT_EQ(animator->getFloat("Forward"), 0.25f);

    animator->setSpeed(2.0f);
    // NaN is refused and the last good speed stays.
    animator->setSpeed(NAN);
    EXPECT_EQ(animator->speed(), 2.0f);
}

}  // namespace
}  // namespace engine
