/*
 * Checks the number, geometry and random helpers of GameUtility against values worked out by hand.
 * Plain results sit in tables of label, actual and expected value that expectAll compares, while
 * NaN, infinity and yes-or-no answers get checks of their own. The outline of the rounded
 * rectangle is tested twice, at known points and by walking all the way round. The random helpers
 * run in a fixture that replaces the source behind engine::Random with scripted draws, so both the
 * result and the number of draws are fixed.
 */
#include "core/game_utility_math.h"

#include "engine/base/random.h"
#include "engine/base/random_source.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/base/scalar_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace tw {
namespace {

using namespace GameUtility;
using engine::Vector2;
using engine::Vector3;

constexpr float cInf = std::numeric_limits<float>::infinity();
constexpr float cNaN = std::numeric_limits<float>::quiet_NaN();

// The label is printed when a case fails, since a table loop would otherwise not show which call
// went wrong.
struct ScalarCase {
    const char* what;
    float actual;
    float expected;
};

// EXPECT_FLOAT_EQ allows 4 units in the last place and does not match NaN with NaN, so NaN results
// are tested with std::isnan elsewhere.
void expectAll(std::span<const ScalarCase> cases) {
    for (const ScalarCase& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

TEST(GameUtilityMath, ClampedRates) {
    // Rates are clamped to 0..1, so 3 of 2 gives 1. A range may run downwards: 5 between 10 and 0
    // is (5 - 10) / (0 - 10) = 0.5. lerpByRange feeds such a rate into a blend: 130 of 0..260 is
    // 0.5, and 1 + (0.7 - 1) * 0.5 = 0.85.
    const ScalarCase cases[] = {
        {"getRate(-1, 2)", getRate(-1.0f, 2.0f), 0.0f},
        {"getRate(0, 2)", getRate(0.0f, 2.0f), 0.0f},
        {"getRate(1, 2)", getRate(1.0f, 2.0f), 0.5f},
        {"getRate(3, 2)", getRate(3.0f, 2.0f), 1.0f},
        {"getRate above a zero total", getRate(1.0f, 0.0f), 1.0f},
        {"getRate below a zero total", getRate(-1.0f, 0.0f), 0.0f},
        {"getRate(0, 0) is NaN inside, 0 out", getRate(0.0f, 0.0f), 0.0f},
        {"getRangeRate descending", getRangeRate(5.0f, 10.0f, 0.0f), 0.5f},
        {"getRangeRate past a descending end", getRangeRate(-1.0f, 10.0f, 0.0f), 1.0f},
        {"getRangeRate above equal ends", getRangeRate(4.0f, 3.0f, 3.0f), 1.0f},
        {"getRangeRate below equal ends", getRangeRate(2.0f, 3.0f, 3.0f), 0.0f},
        {"lerpByRange halfway", lerpByRange(1.0f, 0.7f, 130.0f, 0.0f, 260.0f), 0.85f},
        {"lerpByRange beyond inEnd", lerpByRange(1.0f, 0.7f, 900.0f, 0.0f, 260.0f), (0.7f - 1.0f) + 1.0f},
        {"lerpByRange before inStart", lerpByRange(1.0f, 0.7f, -5.0f, 0.0f, 260.0f), 1.0f},
    };
    expectAll(cases);
}

TEST(GameUtilityMath, CyclesPingPongAndWrap) {
    // getCycleRate keeps the sign of its input: -0.25 in a cycle of 0.5 gives -0.5.
    // getPingPongRate rises for one period and falls for the next, so 1.5 gives 2 - 1.5 = 0.5.
    // wrapValue brings negatives up into the range: -750 + 3 * 360 = 330. At 1e20 neighbouring
    // floats lie much further apart than 360, so subtracting 360 changes nothing, and the
    // remainder is expected instead.
    const ScalarCase cases[] = {
        {"getCycleRate(-0.25, 0.5)", getCycleRate(-0.25f, 0.5f), -0.5f},
        {"getCycleRate(0.75, 0.5)", getCycleRate(0.75f, 0.5f), 0.5f},
        {"getCycleRate(1, 0.5)", getCycleRate(1.0f, 0.5f), 0.0f},
        {"getPingPongRate(1.5, 1)", getPingPongRate(1.5f, 1.0f), 0.5f},
        {"getPingPongRate(2, 1)", getPingPongRate(2.0f, 1.0f), 0.0f},
        {"getPingPongRate(1, 1) at the top", getPingPongRate(1.0f, 1.0f), 1.0f},
        {"getPingPongRate(0.25, 1) rising", getPingPongRate(0.25f, 1.0f), 0.25f},
        {"wrapValue(-30, 360)", wrapValue(-30.0f, 360.0f), 330.0f},
        {"wrapValue(-750, 360) two steps", wrapValue(-750.0f, 360.0f), 330.0f},
        {"wrapValue(725, 360)", wrapValue(725.0f, 360.0f), 5.0f},
        {"wrapValue(360, 360)", wrapValue(360.0f, 360.0f), 0.0f},
        {"wrapValue(0, 360)", wrapValue(0.0f, 360.0f), 0.0f},
        {"wrapValue(10, 0)", wrapValue(10.0f, 0.0f), 0.0f},
        {"wrapValue(10, -5)", wrapValue(10.0f, -5.0f), -5.0f},
        {"wrapValue far out ends in range", wrapValue(1e20f, 360.0f), engine::fmod(1e20f, 360.0f)},
    };
    expectAll(cases);
}

// Stepping by whole periods must not hang on values it cannot step.
TEST(GameUtilityMath, WrapValueTerminatesOnInfiniteAndNaN) {
    // Infinity minus 360 is still infinity, so no value in the range can be reached and the result
    // is NaN.
    EXPECT_TRUE(std::isnan(wrapValue(cInf, 360.0f)));
    EXPECT_TRUE(std::isnan(wrapValue(-cInf, 360.0f)));
    EXPECT_TRUE(std::isnan(wrapValue(cNaN, 360.0f)));
}

TEST(GameUtilityMath, ArithmeticAndTests) {
    EXPECT_FLOAT_EQ(square(-3.0f), 9.0f);
    EXPECT_FLOAT_EQ(divide(1.0f, 4.0f), 0.25f);
    // divide passes a zero divisor through as float division has it, infinity or NaN, whereas
    // getRate clamps such results.
    EXPECT_EQ(divide(1.0f, 0.0f), cInf);
    EXPECT_TRUE(std::isnan(divide(0.0f, 0.0f)));

    // Both ends belong to the range, unlike the rim of the circle below.
    EXPECT_TRUE(isInRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(isInRange(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(isInRange(2.5f, 1.0f, 2.0f));

    EXPECT_FALSE(isInCircle({3.0f, 4.0f}, 5.0f, {0.0f, 0.0f})) << "exactly on the rim is outside";
    // 9 + 15.21 = 24.21 is just under the squared radius 25; with y = 4 the sum is exactly 25.
    EXPECT_TRUE(isInCircle({3.0f, 3.9f}, 5.0f, {0.0f, 0.0f}));
    EXPECT_TRUE(isInCircle({11.0f, 1.0f}, 2.0f, {10.0f, 0.0f}));
}

TEST(GameUtilityMath, VectorsAndRectangles) {
    // The components are clamped one by one to -2..2, not the length: (2, -2) is about 2.83 long.
    EXPECT_EQ(clampVector({5.0f, -5.0f}, 2.0f), Vector2(2.0f, -2.0f));
    EXPECT_EQ(clampVector({1.5f, -0.5f}, 2.0f), Vector2(1.5f, -0.5f));
    EXPECT_EQ(xy2XZ({3.0f, 4.0f}), Vector3(3.0f, 0.0f, 4.0f));
    // The rectangle is given by its two corners, centre minus and plus half the size: 10 - 2 = 8
    // and 20 - 3 = 17.
    EXPECT_EQ(getCenteredRect({10.0f, 20.0f}, {4.0f, 6.0f}), (engine::UiRect{{8.0f, 17.0f}, {12.0f, 23.0f}}));

    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{10.0f, 0.0f, 0.0f};
    // With both ends equal the segment has length 0, and the result must still be the point
    // itself, not NaN.
    EXPECT_EQ(getNearestPosOnSegment(a, a, {5.0f, 5.0f, 5.0f}), a) << "degenerate segment";
    EXPECT_EQ(getNearestPosOnSegment(a, b, {20.0f, 3.0f, 0.0f}), b) << "beyond end";
    EXPECT_EQ(getNearestPosOnSegment(a, b, {-4.0f, 3.0f, 0.0f}), a) << "before start";
    // The point projects to a quarter of the way along, 2.5 of 10; its offsets in y and z drop
    // out.
    EXPECT_EQ(getNearestPosOnSegment(a, b, {2.5f, 3.0f, -1.0f}), Vector3(2.5f, 0.0f, 0.0f));
}

TEST(GameUtilityMath, ArcAndShotHeights) {
    // The arc is a parabola, 4 * height * t * (1 - t): at 1.5 that is 4 * 2 * 1.5 * -0.5 = -6, so
    // it is not clamped. The shot is held at its base: over 50 units at 45 degrees the squared
    // time is 50, and 50 - 4.905 * 50 is far below zero, so the height stays 1.
    const ScalarCase cases[] = {
        {"arc at 0", getArcHeight(2.0f, 0.0f), 0.0f},
        {"arc at 1", getArcHeight(2.0f, 1.0f), 0.0f},
        {"arc at 0.5", getArcHeight(2.0f, 0.5f), 2.0f},
        {"arc outside 0..1 dips", getArcHeight(2.0f, 1.5f), -6.0f},
        {"flat shot never rises", getShotHeight(1.0f, 0.0f, 5.0f, 10.0f, -9.81f), 1.0f},
        {"far past the landing stays at base", getShotHeight(1.0f, engine::cPi / 4.0f, 50.0f, 10.0f, -9.81f), 1.0f},
    };
    expectAll(cases);
    // 45° at speed 10 over 5 units: time² = 0.5, rise = 5 − 4.905 · 0.5.
    EXPECT_NEAR(getShotHeight(1.0f, engine::cPi / 4.0f, 5.0f, 10.0f, -9.81f), 1.0f + 2.5475f, 1e-5f);
}

TEST(GameUtilityMath, ShotHeightReadsTheCurrentEnginesGravity) {
    const float angle = engine::cPi / 4.0f;
    EXPECT_FLOAT_EQ(getShotHeight(0.0f, angle, 5.0f, 10.0f), getShotHeight(0.0f, angle, 5.0f, 10.0f, -9.81f))
        << "default gravity with no engine";
    // Gravity belongs to the current engine, so one has to exist before setGravity can matter to
    // the calls below.
    engine::Engine engine;
    engine::Physics::setGravity({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(projectileHeight(0.0f, angle, 5.0f, 10.0f), engine::tan(angle) * 5.0f) << "no gravity, no fall";
    // Changed after an earlier call, so a value remembered from that call would fail here.
    engine::Physics::setGravity({0.0f, -20.0f, 0.0f});
    EXPECT_FLOAT_EQ(getShotHeight(0.0f, angle, 5.0f, 10.0f), getShotHeight(0.0f, angle, 5.0f, 10.0f, -20.0f))
        << "read at each call, not copied";
}

TEST(GameUtilityMath, RoundRectWalksTheOutline) {
    // The angle is a share of the outline's length, not a direction. On the square of half size 1
    // the outline is 8 long, so pi/2 means 2 units from (1, 0): one up to the corner and one left
    // to (0, 1).
    struct Case {
        const char* what;
        float angle, radius, halfWidth, halfHeight;
        Vector2 expected;
    };
    const float halfPi = engine::cPi / 2.0f;
    const Case cases[] = {
        {"square, angle 0", 0.0f, 0.0f, 1.0f, 1.0f, {1.0f, 0.0f}},
        {"square, pi/2", halfPi, 0.0f, 1.0f, 1.0f, {0.0f, 1.0f}},
        {"square, pi", engine::cPi, 0.0f, 1.0f, 1.0f, {-1.0f, 0.0f}},
        {"square, 3pi/2", 4.712389f, 0.0f, 1.0f, 1.0f, {0.0f, -1.0f}},
        {"square, -pi/2 wraps to 3pi/2", -halfPi, 0.0f, 1.0f, 1.0f, {0.0f, -1.0f}},
        {"square, 2pi wraps to 0", engine::cTwoPi, 0.0f, 1.0f, 1.0f, {1.0f, 0.0f}},
        // A circle (r = w = h) has no straight edges: equal shares are equal angles.
        {"circle, pi/2 top", halfPi, 1.0f, 1.0f, 1.0f, {0.0f, 1.0f}},
        {"circle, pi/4 on the first arc", engine::cPi / 4.0f, 1.0f, 1.0f, 1.0f,
         {std::sqrt(0.5f), std::sqrt(0.5f)}},
        {"circle, 5pi/4 on the third arc", 5.0f * engine::cPi / 4.0f, 1.0f, 1.0f, 1.0f,
         {-std::sqrt(0.5f), -std::sqrt(0.5f)}},
        {"circle, 7pi/4 on the last arc", 7.0f * engine::cPi / 4.0f, 1.0f, 1.0f, 1.0f,
         {std::sqrt(0.5f), -std::sqrt(0.5f)}},
        // 2x1 half sizes, r 0.5: a = 3, b = 1, q = pi/4, P = pi + 8. Halfway is the left middle.
        {"rounded 2x1, pi", engine::cPi, 0.5f, 2.0f, 1.0f, {-2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector2 p = getRoundRectPos(c.angle, c.radius, c.halfWidth, c.halfHeight);
        // Compared with a tolerance, because pi is rounded and a coordinate that should be 0 may
        // come out slightly off.
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.what;
    }
}

TEST(GameUtilityMath, RoundRectCornersJoinTheEdges) {
    // Stepping round the whole outline never jumps: no segment is misplaced.
    const float r = 0.3f, w = 1.5f, h = 0.8f;
    // Four quarter arcs make one full circle, and each straight edge is the full side less two
    // radii: 1.885 + 4.8 + 2.0, about 8.685.
    const float perimeter = 2.0f * r * engine::cPi + 2.0f * (2.0f * w - 2.0f * r) + 2.0f * (2.0f * h - 2.0f * r);
    const int steps = 2000;
    // Equal angle steps cover equal lengths, here about 0.0043. A chord across an arc is shorter
    // than the arc, so 1% plus a small constant is enough slack for rounding.
    const float maxStep = perimeter / steps * 1.01f + 1e-5f;
    Vector2 last = getRoundRectPos(0.0f, r, w, h);
    // The last step is a full turn, which wraps to the starting point, so the closing of the
    // outline is checked too.
    for (int i = 1; i <= steps; ++i) {
        const Vector2 p = getRoundRectPos(engine::cTwoPi * static_cast<float>(i) / steps, r, w, h);
        ASSERT_LE(std::hypot(p.x - last.x, p.y - last.y), maxStep) << "step " << i;
        ASSERT_LE(std::fabs(p.x), w + 1e-5f);
        ASSERT_LE(std::fabs(p.y), h + 1e-5f);
        last = p;
    }
}

// Every draw of the random picks comes from engine::Random, which these tests script.
class GameUtilityRandom : public ::testing::Test {
protected:
    // Random is shared by the whole program and holds a plain pointer to mSource. TearDown runs
    // before the fixture's members are destroyed, so the pointer is taken back while the source
    // still exists.
    void TearDown() override { engine::Random::reset(); }

    // Assigning mSource frees the previous source, so setSource must follow before the next draw.
    // A new source also starts drawn() at 0 again.
    void script(std::vector<std::uint32_t> values) {
        mSource = std::make_unique<engine::ScriptedRandomSource>(std::move(values));
        engine::Random::setSource(mSource.get());
    }
    std::size_t drawn() const { return mSource->drawn(); }

private:
    std::unique_ptr<engine::ScriptedRandomSource> mSource;
};

TEST_F(GameUtilityRandom, FluctuationStepsAndRestarts) {
    // Below 0.5 the value grows by twice its square: 0.25 + 0.125 = 0.375. From 0.5 on it shrinks
    // by twice the squared distance to 1: 0.75 - 0.125 = 0.625, and 0.5 falls to 0.
    const ScalarCase cases[] = {
        {"0.5", getNextFluctuation(0.5f), 0.0f},
        {"0.25", getNextFluctuation(0.25f), 0.375f},
        {"0.75", getNextFluctuation(0.75f), 0.625f},
        {"0.01 is inside", getNextFluctuation(0.01f), (0.01f + 0.01f) * 0.01f + 0.01f},
    };
    expectAll(cases);

    // 0.005 and 0.995 lie too near the ends, so each is replaced by a fresh draw. bitsForValue
    // gives the raw draw that yields the wanted value.
    script({engine::ScriptedRandomSource::bitsForValue(0.25f), engine::ScriptedRandomSource::bitsForValue(0.75f)});
    EXPECT_FLOAT_EQ(getNextFluctuation(0.005f), 0.25f);
    EXPECT_FLOAT_EQ(getNextFluctuation(0.995f), 0.75f);
    EXPECT_EQ(drawn(), 2u);
}

TEST_F(GameUtilityRandom, SelectByPercentWithFixedRolls) {
    struct Case {
        std::vector<int> thresholds;
        std::uint32_t roll;
        int expected;
    };
    // Thresholds are running totals, and the answer is the first index whose threshold is above
    // the roll: 49 gives 0, 50 gives 1. A roll at or past the last threshold gives the table's
    // size, so {10, 20} with 20 gives 2 and an empty table gives 0; callers must expect that
    // index.
    const Case cases[] = {
        {{50, 80, 100}, 0, 0},  {{50, 80, 100}, 49, 0}, {{50, 80, 100}, 50, 1}, {{50, 80, 100}, 79, 1},
        {{50, 80, 100}, 80, 2}, {{50, 80, 100}, 99, 2}, {{10, 20}, 19, 1},      {{10, 20}, 20, 2},
        {{10, 20}, 99, 2},      {{}, 0, 0},
    };
    for (const Case& c : cases) {
        script({c.roll});
        EXPECT_EQ(selectByPercent(c.thresholds), c.expected) << "roll " << c.roll;
        EXPECT_EQ(drawn(), 1u) << "one roll even for an empty table";
    }
}

TEST_F(GameUtilityRandom, PercentChecksAndSigns) {
    struct Case {
        int percent;
        std::uint32_t roll;
        bool expected;
    };
    // The check passes when the roll is below the percentage. Rolls run from 0 to 99, so 0 and -5
    // fail even on the lowest roll, while 100 and 250 pass even on the highest.
    const Case cases[] = {
        {0, 0, false}, {-5, 0, false}, {1, 0, true}, {50, 49, true}, {50, 50, false}, {100, 99, true}, {250, 99, true},
    };
    for (const Case& c : cases) {
        script({c.roll});
        EXPECT_EQ(checkPercent(c.percent), c.expected) << c.percent << "% with roll " << c.roll;
        EXPECT_EQ(drawn(), 1u) << "the roll is drawn even when the answer is certain";
    }
    script({0, 1});
    EXPECT_EQ(getRandomSign(), -1);
    EXPECT_EQ(getRandomSign(), 1);
}

}  // namespace
}  // namespace tw
