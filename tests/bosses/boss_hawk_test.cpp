/*
 * Runs the hawk on a loaded stage, where its rules act on real objects: transforms, collider,
 * marker, camera, sounds and saved progress. Cases load the stage, step until the intro holds the
 * ball, then either place the ball frame by frame or script touches to let the intro finish.
 * Results are read from the objects and from the log, so the order of log lines and the clearing
 * between passes matter.
 */
#include "tests/bosses/boss_hawk_fixture.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "stage/sequence_data.h"
#include "ui/ui_tween.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::Vector3;
using testing::BossHawkTest;

// Measured from the ball's centre, so a target is this offset added to wherever the ball rests.
const Vector3 cHoverFromBall{-3.5355339f, 2.5f, 3.5355339f};

// Fails unless the distance is strictly below the tolerance, and prints both points because the
// distance alone would not tell which axis is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(engine::distance(actual, expected), tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z << " against " << expected.x << ", " << expected.y << ", "
        << expected.z;
}

// The table walked on the stage: after each frame, where the hawk is, how
// it faces, whether its collider is on and where the marker is.
TEST_F(BossHawkTest, TheTransitionTableHoldsFrameByFrameOnTheStage) {
    hawkStage();
    // By now the ball has had its first Idle frame and the hawk has already dropped in once, so
    // the first row starts from hovering.
    ASSERT_TRUE(introHolds());
    // Taken from the engine so that the expected easing and flight use the same frame length as
    // the hawk.
    const float dt = engine::Time::deltaTime();
    const Vector3 flight{7.854f, 1.278f, -7.854f};
    struct Row {
        const char* name;
        CharaState phase;
        Vector3 ball;
        bool hovering;  // just dropped in beside this ball
        bool perched;
        bool markerOn;
        bool colliderOn;
    };
    // The rows form one sequence, each starting from what the row above left behind, so they
    // cannot be reordered. The rest at -30 settles a hawk that perched in flight, and without it
    // the last rest at -10 would bring the hawk back.
    const Row rows[] = {
        {"shot: takes off", CharaState::Shoot, on(-2.0f), false, false, false, true},
        {"flies", CharaState::Shoot, on(-5.0f), false, false, false, true},
        {"rest ahead: drops in", CharaState::Idle, on(-10.0f), true, false, true, true},
        {"aims: nothing", CharaState::Aim, on(-10.0f), false, false, true, true},
        {"charges: nothing", CharaState::Charge, on(-10.0f), false, false, true, true},
        {"lets go: nothing", CharaState::Idle, on(-10.0f), false, false, true, true},
        {"shot", CharaState::Shoot, on(-20.0f), false, false, false, true},
        {"past -33: perches", CharaState::Shoot, on(-33.5f), false, true, false, false},
        {"rest past -24: stays", CharaState::Idle, on(-30.0f), false, true, false, false},
        {"shot", CharaState::Shoot, on(-20.0f), false, true, false, false},
        {"rest ahead: stays", CharaState::Idle, on(-10.0f), false, true, false, false},
    };
    bool wasPerched = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool perchedBefore = wasPerched;
        wasPerched = row.perched;
        const Vector3 before = hawk().position();
        // Compared as a difference, since the log still holds the drop-ins of the intro and of
        // earlier rows.
        const int dropIns = linesWith("[BossHawk] drops in");
        frame(row.phase, row.ball);
        EXPECT_EQ(linesWith("[BossHawk] drops in") - dropIns, row.hovering ? 1 : 0);
        if (row.hovering) {
            // Five above its hover point, eased a third of the way down in the same frame.
            const Vector3 target = row.ball + cHoverFromBall;
            // At 60 frames a second this is 5 * 2/3, about 3.33 above the target.
            expectNear(hawk().position(), target + Vector3(0.0f, 5.0f * (1.0f - dt * 20.0f), 0.0f));
            EXPECT_LT(engine::angleBetween(hawk().rotation(), engine::euler(20.0f, 135.0f, 0.0f)), 0.01f);
            // The ball rests at height 0.5, which puts the marker at 0.1, just over the ground.
            expectNear(marker->transform().position(), row.ball + Vector3(0.0f, -0.4f, 0.0f));
            // Landed before the aim rows.
            for (int i = 0; i < 60; ++i) frame(CharaState::Idle, row.ball);
        } else if (row.perched) {
            expectNear(hawk().position(), cPerch);
            // It turns to the camera from the frame after it perched.
            const float yaw = engine::eulerAngles(camera().getBaseT().rotation()).y;
            if (perchedBefore) {
                // The extra half turn makes the hawk face against the camera's own heading, so it
                // looks at the viewer.
                EXPECT_LT(engine::angleBetween(hawk().rotation(), engine::euler(0.0f, yaw + 180.0f, 0.0f)), 0.01f);
            }
        } else if (row.phase == CharaState::Shoot && std::string_view(row.name) == "flies") {
            // Checked for one row only, as the frames that take off or perch do not cover a plain
            // frame of flight.
            expectNear(hawk().position() - before, flight * dt, 1e-4f);
        } else if (row.phase != CharaState::Shoot) {
            // Aiming, charging and letting go must leave a landed hawk where it is.
            expectNear(hawk().position(), before, 1e-4f);
        }
        EXPECT_EQ(marker->activeSelf(), row.markerOn);
        EXPECT_EQ(collider->enabled(), row.colliderOn);
    }
    EXPECT_TRUE(played("Glider"));
}

TEST_F(BossHawkTest, AHawkThatPerchedInFlightComesBackBesideTheNextRestAheadWithItsColliderOff) {
    hawkStage();
    ASSERT_TRUE(introHolds());
    // The shot must come first: it leaves the state at Shoot, so the perching that follows is
    // unsettled and the next rest ahead still counts as new.
    frame(CharaState::Shoot, on(-2.0f));
    frame(CharaState::Shoot, on(-34.0f));
    expectNear(hawk().position(), cPerch);
    ASSERT_FALSE(collider->enabled());
    frame(CharaState::Idle, on(-12.0f));
    // One drop-in belongs to the ball's first Idle frame, during the intro, and the second to the
    // rest at -12.
    EXPECT_EQ(linesWith("[BossHawk] drops in"), 2);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(collider->enabled()) << "nothing switches it on again";
}

TEST_F(BossHawkTest, HoveringClosesByTheFactorAndLandsInALongFrameFlyingKeepsItsWorldVelocity) {
    hawkStage();
    ASSERT_TRUE(introHolds());
    frame(CharaState::Shoot, on(-2.0f));
    frame(CharaState::Idle, on(-6.0f));
    const Vector3 target = on(-6.0f) + cHoverFromBall;
    // The ratio between frames is checked instead of fixed heights, so the result does not depend
    // on how far the easing has already come.
    for (int i = 0; i < 3; ++i) {
        const float before = engine::distance(hawk().position(), target);
        frame(CharaState::Idle, on(-6.0f));
        EXPECT_NEAR(engine::distance(hawk().position(), target), before * (1.0f - engine::Time::deltaTime() * 20.0f),
                    1e-4f);
    }
    // With a factor of 20, a frame of 0.05 seconds closes the full distance. The clock stays this
    // slow for the take-off too, until the loop below sets its own rate.
    engine.clock().setFrameTime(0.05f);
    frame(CharaState::Idle, on(-6.0f));
    expectNear(hawk().position(), target, 1e-5f);

    // A second of flight, at 60 and then 30 frames a second.
    frame(CharaState::Shoot, on(-7.0f));
    Vector3 moved[2];
    for (int i = 0; i < 2; ++i) {
        const int rate = i == 0 ? 60 : 30;
        engine.clock().setFrameTime(1.0f / float(rate));
        const Vector3 from = hawk().position();
        // As many frames as the rate make one second in both passes. The second pass carries on
        // from where the first ended, so equal distances also show that the speed does not build
        // up.
        for (int f = 0; f < rate; ++f) frame(CharaState::Shoot, on(-7.0f));
        moved[i] = hawk().position() - from;
    }
    expectNear(moved[0], {7.854f, 1.278f, -7.854f}, 5e-3f);
    expectNear(moved[1], moved[0], 1e-3f);
}

TEST_F(BossHawkTest, TheFirstIntroShowsTheHintAndTheBallWaitsForItToClose) {
    hawkStage("", false);
    ASSERT_TRUE(introHolds());
    EXPECT_TRUE(log.contains("[BossHawk] drops in")) << "in the ball's first Idle frame, not after the intro";
    EXPECT_TRUE(world()->getRumblet()->isCharaState(CharaState::Freeze));
    // The hint opens only after the intro's wait, so a second is stepped and one frame more for it
    // to appear.
    stepSeconds(1.0f);
    step();
    ASSERT_TRUE(world()->isInHint());
    EXPECT_TRUE(log.contains("[UIManagerHint] hint Boss_Hawk shown"));
    EXPECT_TRUE(world()->getRumblet()->isCharaState(CharaState::Freeze));
    // The boss music waits for the hint to close, so hearing it here would mean the intro had run
    // on behind the hint.
    EXPECT_FALSE(played("BGM_Boss"));
    ASSERT_TRUE(readHint());
    EXPECT_TRUE(progress().isProgress(hintProgressBit(HintType::Boss_Hawk)));
    // The intro goes on in the frame after the hint closes. No tap is needed on this path, unlike
    // the later intro.
    step();
    EXPECT_TRUE(played("BGM_Boss"));
    EXPECT_FALSE(eventCamera->activeSelf());
    EXPECT_TRUE(world()->getRumblet()->isCharaState(CharaState::Idle));
}

TEST_F(BossHawkTest, ALaterIntroTakesOnlyATouchBegunAfterItsWaitStarted) {
    hawkStage();
    ASSERT_TRUE(introHolds());
    // A finger down before the wait begins and held through it.
    script("down 1 0 540 1500\nup 100 0\ndown 110 0 540 1500\nup 112 0");
    // Ends one frame before the first finger lifts. The wait has begun by then, and the held
    // finger has not ended it.
    step(99);
    EXPECT_TRUE(log.contains("[BossHawk] awaits a tap"));
    EXPECT_TRUE(world()->getRumblet()->isCharaState(CharaState::Freeze));
    EXPECT_TRUE(eventCamera->activeSelf());
    // Reaches frame 109, past the lift at frame 100, which shows that releasing the old touch does
    // not count either.
    step(10);
    EXPECT_FALSE(log.contains("[BossHawk] releases the ball"));
    // Frame 110 brings the new finger down, and that alone is enough: the ball is free before the
    // lift at 112.
    step();
    EXPECT_TRUE(log.contains("[BossHawk] releases the ball"));
    EXPECT_TRUE(played("BGM_Boss"));
    EXPECT_FALSE(eventCamera->activeSelf());
    EXPECT_TRUE(world()->getRumblet()->isCharaState(CharaState::Idle));
}

// The defeat's frame, then its swing of one second of game time, at two time scales.
TEST_F(BossHawkTest, TheDefeatPosesTheCameraInItsFrameSwingsForASecondOfGameTimeAndEndsTheRun) {
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        hawkStage();
        ASSERT_TRUE(introHolds());
        // The tap must come after the intro has started to wait, otherwise it would be ignored and
        // the ball would stay held.
        script("down 70 0 540 1500\nup 72 0");
        ASSERT_TRUE(stepUntil([&] { return log.contains("[BossHawk] releases the ball"); }));
        // Past -33 the hawk goes to its perch, where it has to be before the ball can beat it.
        frame(CharaState::Shoot, on(-34.0f));
        const int fruits = progress().getFruitsNum();
        // Changed just before the winning frame, so the intro runs at normal speed and the whole
        // swing at the tested scale.
        engine::Time::setTimeScale(scale);
        frame(CharaState::Shoot, cPerch + Vector3(0.0f, 0.0f, 1.0f));
        ASSERT_TRUE(log.contains("[BossHawk] beaten"));
        EXPECT_TRUE(effect->activeSelf());
        // The fixture starts the wings' looping tween, so there is one running that the defeat has
        // to stop.
        for (const UITween* tween : hawkObject->getComponentsInChildren<UITween>(true)) EXPECT_FALSE(tween->isAvailable());
        // Angles are read back as positive values, so a roll of -15 degrees appears as 345.
        EXPECT_NEAR(engine::eulerAngles(hawk().localRotation()).z, 345.0f, 0.01f);
        // Kept in one vector because the positions compared below are iterators, which can be
        // ordered only within the same container.
        const std::vector<std::string> heard = sounds();
        const auto at = [&](std::string_view cue) {
            return std::find_if(heard.begin(), heard.end(),
                                [&](const std::string& l) { return l.starts_with("play " + std::string(cue) + " "); });
        };
        EXPECT_LT(at("Star"), at("Cannon"));
        EXPECT_TRUE(std::find(heard.begin(), heard.end(), "stop BGM_Boss") != heard.end());
        const Rumblet& pip = *world()->getRumblet();
        EXPECT_TRUE(pip.isCharaState(CharaState::Freeze));
        EXPECT_TRUE(pip.getBody()->isKinematic());
        EXPECT_TRUE(camera().isShaking());
        // Measured against the count noted before the defeat, since progress may already hold
        // fruits from an earlier pass.
        EXPECT_EQ(progress().getFruitsNum(), fruits + 1);
        EXPECT_EQ(progress().mFruits.back(), FruitKind::Star);
        // Already in the beat view, from -90 degrees.
        expectNear(camera().getBaseT().position(), hawk().position() - Vector3(0.0f, 0.5f, 0.0f));
        EXPECT_LT(engine::angleBetween(camera().getBaseT().rotation(), engine::euler(-10.0f, -90.0f, 0.0f)), 0.01f);

        int frames = 0;
        // The limit stops a swing that does not end from hanging the test. It leaves ample room
        // for the 120 frames expected at half speed.
        while (!log.contains("[BossHawk] the camera swing ends") && frames < 400) {
            step();
            ++frames;
        }
        // One second of game time takes 60 frames at scale 1 and 120 at scale 0.5. One frame
        // either way is allowed for rounding in the summed time.
        EXPECT_NEAR(frames, int(60.0f / scale), 1);
        EXPECT_TRUE(progress().isOwned(RumbletID::Hawk));
        EXPECT_TRUE(log.contains("ball: goal, next stage 9999") || log.contains("[Rumblet] goal, next stage 9999"));
        EXPECT_TRUE(log.contains("[World] game over on stage 75"));
        const Vector3 before = hawk().position();
        step(3);
        // Half a unit within three frames is far more than hovering or standing on the perch would
        // give.
        EXPECT_GT(engine::distance(hawk().position(), before), 0.5f) << "sent flying";
        // The time scale is global and would otherwise slow the next pass and later tests.
        engine::Time::setTimeScale(1.0f);
        // Without this the next pass would find the old lines at once, and its waits for the
        // intro, the release and the end of the swing would finish too early.
        log.clear();
    }
}

}  // namespace
}  // namespace tw
