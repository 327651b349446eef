/*
 * Drives the hawk's rules without a stage, feeding them one ball view per frame and reading back
 * the pose, the state and the events of that frame. The rules remember the phase they last acted
 * on, so the same ball can give different results depending on the frames before it. A rest beside
 * the course brings the hawk to a hover point, a shot sends it flying, and a ball far enough along
 * -z puts it on its perch. Once perched, it can be beaten by a ball that comes close.
 */
#include "bosses/boss_hawk_rules.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using engine::Vector3;
using Ball = BossHawkRules::BallView;

constexpr float cFrame = 1.0f / 60.0f;
// Handed to the rules as the hawk's place before any ball has come to rest. The perch below is not
// handed over, so it has to match the point the rules hold themselves.
const Vector3 cStart{0.0f, 10.0f, 0.0f};
const Vector3 cPerch{30.0f, 17.0f, -40.0f};
// Five units away on the ground plane, split evenly between -x and +z (5 / sqrt 2 = 3.5355), and
// 2.5 up. A yaw of 135 degrees looks from there back at the ball.
const Vector3 cHoverFromBall{-3.5355339f, 2.5f, 3.5355339f};

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT(engine::distance(actual, expected), tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z << " against " << expected.x << ", " << expected.y << ", "
        << expected.z;
}

// Leaves the camera yaw empty, which the rules take as having no camera to face.
Ball at(CharaState state, float z, float x = 0.0f) { return {.state = state, .position = {x, 0.5f, z}, .cameraYaw = {}}; }

// A hawk driven frame by frame, remembering what each frame reported.
struct Hawk {
    // The rules keep the state, but the pose belongs to the caller: each step changes it in place,
    // and the next step continues from it.
    BossHawkRules rules{cStart};
    BossHawkRules::Pose pose{cStart, engine::identityRotation()};
    BossHawkRules::Events last;

    // Returns the hawk itself so that the starting states below can be built by chaining frames.
    // The events are replaced on each call, so they must be read before the next one.
    Hawk& play(const Ball& ball, float dt = cFrame) {
        last = rules.step(ball, dt, pose);
        return *this;
    }
    // The four states the table starts from.
    static Hawk waiting() { return {}; }
    // play returns a reference to the temporary, so the move hands its contents to the returned
    // value instead of copying them.
    static Hawk hovering() { return std::move(Hawk().play(at(CharaState::Idle, 0.0f))); }
    static Hawk flying() { return std::move(hovering().play(at(CharaState::Shoot, -2.0f))); }
    // Perched while waiting: mCharaState stays Invalid.
    static Hawk perchedUnsettled() { return std::move(Hawk().play(at(CharaState::Shoot, -34.0f))); }
    // A rest at -30 is below -24, so the hawk perches with its state at Idle. This is what
    // separates it from the unsettled one, which a later rest ahead can still call back.
    static Hawk perchedSettled() { return std::move(Hawk().play(at(CharaState::Idle, -30.0f))); }
};

TEST(BossHawkRules, TheHoverPointAndTheDropInRotationAreTheFixedOnes) {
    const BossHawkRules rules(cStart);
    expectNear(rules.hoverPoint({0.0f, 0.0f, 0.0f}), cHoverFromBall);
    expectNear(BossHawkRules::markerPoint({1.0f, 0.5f, -3.0f}), {1.0f, 0.1f, -3.0f});
    expectNear(engine::eulerAngles(rules.hoverRotation()), {20.0f, 135.0f, 0.0f}, 1e-3f);
    // Before the first frame the target is the starting point, not a hover point.
    expectNear(rules.getTargetPos(), cStart);
}

// Each row of the transition table: the state before, the ball's frame,
// the state after and what the frame reported.
TEST(BossHawkRules, TheTransitionTableHoldsRowByRow) {
    struct Row {
        std::string name;
        Hawk before;
        Ball ball;
        // The state the rules keep, which is not always the ball's phase: a waiting hawk that
        // perches during a shot stays Invalid, and a hovering one stays Idle while the ball
        // charges.
        CharaState state;
        bool perched;
        bool defeated;
        bool droppedIn;
        // Reports the change, whereas perched above is the lasting condition. An unsettled hawk
        // that stays perched has the condition without the event.
        bool perchedNow;
        bool tookOff;
        bool beaten;
    };
    using enum CharaState;
    Hawk nearPerch = Hawk::perchedSettled();
    // The offset (1, 0, 1) is about 1.414 long, just within the reach of 1.5.
    const Ball onPerch{.state = Shoot, .position = cPerch + Vector3(1.0f, 0.0f, 1.0f), .cameraYaw = {}};
    const std::vector<Row> rows = {
        {"waiting, rest at -24 drops in", Hawk::waiting(), at(Idle, -24.0f), Idle, false, false, true, false, false, false},
        {"flying, rest ahead drops in", Hawk::flying(), at(Idle, -10.0f), Idle, false, false, true, false, false, false},
        {"perched unsettled, rest ahead drops in", Hawk::perchedUnsettled(), at(Idle, -20.0f), Idle, false, false,
         true, false, false, false},
        {"waiting, rest below -24 perches", Hawk::waiting(), at(Idle, -24.01f), Idle, true, false, false, true, false,
         false},
        {"flying, rest below -24 perches", Hawk::flying(), at(Idle, -30.0f), Idle, true, false, false, true, false,
         false},
        {"perched unsettled, rest below -24 stays", Hawk::perchedUnsettled(), at(Idle, -30.0f), Idle, true, false,
         false, false, false, false},
        {"hovering, shot takes off", Hawk::hovering(), at(Shoot, 0.0f), Shoot, false, false, false, false, true,
         false},
        {"waiting, ball past -33 perches", Hawk::waiting(), at(Shoot, -33.01f), Invalid, true, false, false, true,
         false, false},
        {"hovering, ball past -33 perches", Hawk::hovering(), at(Charge, -33.01f), Idle, true, false, false, true,
         false, false},
        {"flying, ball past -33 perches", Hawk::flying(), at(Shoot, -33.01f), Shoot, true, false, false, true, false,
         false},
        {"waiting, ball at -33 stays", Hawk::waiting(), at(Shoot, -33.0f), Invalid, false, false, false, false, false,
         false},
        {"perched, ball within reach beats", nearPerch, onPerch, Idle, true, true, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Works on a copy, since stepping changes both the rules and the pose and the rows are
        // const.
        Hawk hawk = row.before;
        hawk.play(row.ball);
        EXPECT_EQ(hawk.rules.getCharaState(), row.state);
        EXPECT_EQ(hawk.rules.isPerched(), row.perched);
        EXPECT_EQ(hawk.rules.isDefeated(), row.defeated);
        EXPECT_EQ(hawk.last.droppedIn, row.droppedIn);
        EXPECT_EQ(hawk.last.perched, row.perchedNow);
        EXPECT_EQ(hawk.last.tookOff, row.tookOff);
        EXPECT_EQ(hawk.last.beaten, row.beaten);
        // Perching is a jump: the hawk is at the perch in the same frame, without easing there.
        if (row.perchedNow) expectNear(hawk.pose.position, cPerch);
    }
}

TEST(BossHawkRules, ADropInStartsFiveAboveTheHoverPointFacingTheBallAndEasesDownTheSameFrame) {
    Hawk hawk;
    hawk.play(at(CharaState::Idle, -5.0f, 2.0f));
    // For this ball the hover point is about (-1.54, 3.0, -1.46).
    const Vector3 target = Vector3(2.0f, 0.5f, -5.0f) + cHoverFromBall;
    expectNear(hawk.rules.getTargetPos(), target);
    // Five above, then a third of the way down at 60 frames a second.
    expectNear(hawk.pose.position, target + Vector3(0.0f, 5.0f * (1.0f - cFrame * 20.0f), 0.0f));
    // Only the position eases. The rotation is already the final one in the first frame.
    EXPECT_LT(engine::angleBetween(hawk.pose.rotation, hawk.rules.hoverRotation()), 1e-3f);
    // Each frame at 1/60 second covers 20 / 60 of what is left, so the height above the target
    // goes 3.33, 2.22, 1.48 and so on. The ball stays at rest, and must not start a new drop-in
    // from five above.
    for (float remaining = 5.0f * (1.0f - cFrame * 20.0f); remaining > 1e-3f;) {
        remaining *= 1.0f - cFrame * 20.0f;
        hawk.play(at(CharaState::Idle, -5.0f, 2.0f));
        expectNear(hawk.pose.position, target + Vector3(0.0f, remaining, 0.0f));
    }
    // A long frame lands it at once.
    Hawk slow;
    // 0.05 * 20 is exactly the whole distance, so nothing remains and the hawk does not overshoot.
    slow.play(at(CharaState::Idle, -5.0f, 2.0f), 0.05f);
    expectNear(slow.pose.position, target);
}

TEST(BossHawkRules, FlyingKeepsOneWorldVelocityAtThirtyAndSixtyFramesASecond) {
    Vector3 moved[2];
    const float frames[2] = {1.0f / 30.0f, 1.0f / 60.0f};
    for (int i = 0; i < 2; ++i) {
        Hawk hawk = Hawk::hovering();
        hawk.play(at(CharaState::Idle, 0.0f), 0.05f);  // on its hover point
        // The take-off frame is played before the start is noted, so only frames of steady flight
        // are measured.
        hawk.play(at(CharaState::Shoot, 0.0f), frames[i]);
        const Vector3 from = hawk.pose.position;
        // Adding 0.5 before the cast rounds to the nearest count, since 1 / (1/30) in floats could
        // fall just under 30 and lose a frame.
        for (int frame = 0; frame < int(1.0f / frames[i] + 0.5f); ++frame) hawk.play(at(CharaState::Shoot, -2.0f), frames[i]);
        moved[i] = hawk.pose.position - from;
    }
    // The flight goes level towards +x and -z while climbing slowly. The tolerance leaves room for
    // three-decimal figures and for the rounding of up to 60 additions.
    expectNear(moved[0], {7.854f, 1.278f, -7.854f}, 2e-3f);
    expectNear(moved[1], moved[0], 1e-3f);
}

TEST(BossHawkRules, AimingAndLettingGoWithoutAShotChangesNothing) {
    Hawk hawk = Hawk::hovering();
    // Lands the hawk first, otherwise the remaining easing would move it and hide whether aiming
    // does.
    hawk.play(at(CharaState::Idle, 0.0f), 0.05f);
    const Vector3 hover = hawk.pose.position;
    // The closing Idle is not a new rest, because the rules have held Idle throughout. Only a shot
    // in between would make the next rest count.
    for (CharaState phase : {CharaState::Aim, CharaState::Charge, CharaState::Aim, CharaState::Idle}) {
        hawk.play(at(phase, 0.0f));
        EXPECT_EQ(hawk.rules.getCharaState(), CharaState::Idle);
        EXPECT_FALSE(hawk.last.droppedIn || hawk.last.tookOff || hawk.last.perched);
        expectNear(hawk.pose.position, hover);
    }
}

TEST(BossHawkRules, APerchedHawkFacesTheCameraIsNotMovedByALaterRestAndNeedsTheBallWithinReach) {
    Hawk hawk = Hawk::perchedSettled();
    hawk.play({.state = CharaState::Shoot, .position = {0.0f, 0.5f, -10.0f}, .cameraYaw = 30.0f});
    // Camera yaw 30 plus a half turn gives 210, so the hawk looks back towards the camera.
    EXPECT_LT(engine::angleBetween(hawk.pose.rotation, engine::euler(0.0f, 210.0f, 0.0f)), 1e-3f);
    // Settled on the perch: a rest anywhere, ahead included, leaves it there.
    for (float z : {-10.0f, -30.0f}) {
        // From the unsettled state the rest at -10 would have dropped the hawk in beside the ball.
        hawk.play(at(CharaState::Idle, z));
        EXPECT_TRUE(hawk.rules.isPerched());
        EXPECT_FALSE(hawk.last.droppedIn || hawk.last.perched);
        expectNear(hawk.pose.position, cPerch);
    }
    // Without a camera it keeps its facing.
    const engine::Quaternion facing = hawk.pose.rotation;
    hawk.play(at(CharaState::Shoot, -10.0f));
    EXPECT_EQ(hawk.pose.rotation, facing);
    // Exactly 1.5 away does not beat it; just inside does, once.
    hawk.play({.state = CharaState::Shoot, .position = cPerch + Vector3(0.0f, 0.0f, 1.5f), .cameraYaw = {}});
    // The reach is an open limit, so a distance equal to 1.5 fails and 1.499 passes.
    EXPECT_FALSE(hawk.rules.isDefeated());
    hawk.play({.state = CharaState::Shoot, .position = cPerch + Vector3(0.0f, 0.0f, 1.499f), .cameraYaw = {}});
    EXPECT_TRUE(hawk.last.beaten);
    hawk.play({.state = CharaState::Idle, .position = {0.0f, 0.5f, 0.0f}, .cameraYaw = {}});
    // A beaten hawk reports nothing more and keeps its place, even when the ball rests back at the
    // start of the course.
    EXPECT_FALSE(hawk.last.beaten || hawk.last.droppedIn);
    expectNear(hawk.pose.position, cPerch);
}

}  // namespace
}  // namespace tw
