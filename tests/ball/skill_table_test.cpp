/*
 * Checks the skill table's static lookups against numbers written out by hand. A push or a spin is
 * first found by its skill, then asked for its value at a level or for a ball size, while other
 * factors are read straight from a row. Levels run from 1 to 3, so the expected arrays are indexed
 * by level - 1. The last two tests feed levels outside that range and expect two different
 * treatments: clamping with a warning, and fallback values for the raw level.
 */
#include "ball/skill_table.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tw {
namespace {

using SkillTable::Count;
using SkillRun = SkillTable::Run;

// Tilts a flat unit direction up by the given degrees and keeps its length at 1, so the scale
// alone sets the push strength. Backwards at 60 degrees gives about (0, 0.866, -0.5), and scale 10
// makes that (0, 8.66, -5).
engine::Vector3 raised(engine::Vector3 horizontal, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return horizontal * std::cos(a) + engine::Vector3(0.0f, std::sin(a), 0.0f);
}

// Compares each axis with a small tolerance, because the sine and cosine products above need not
// match the table's floats bit for bit.
void expectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Every tapped push at every level, written out from the skill sheet rather
// than from the table under test.
TEST(SkillTable, EachTappedPushByLevelWithItsTorqueCountAndRun) {
    const engine::Vector3 f{0, 0, 1}, b{0, 0, -1}, r{1, 0, 0}, l{-1, 0, 0};
    struct Case {
        SkillID skill;
        engine::Vector3 direction;
        float raise;
        float scale[3];
        float torque;  // on a small ball
        Count count;
        SkillRun run;
    };
    for (const Case& c : {
             Case{SkillID::Dash, f, 0, {20, 22, 24}, 20, Count::Dash, SkillRun::Shot},
             Case{SkillID::BombDash, f, 0, {10, 15, 20}, 20, Count::Dash, SkillRun::ShotAndDelayedBomb},
             Case{SkillID::BombReverse, b, 60, {10, 12, 14}, 20, Count::None, SkillRun::ShotAndDelayedBomb},
             Case{SkillID::Jump, f, 45, {14, 16, 18}, 20, Count::None, SkillRun::Shot},
             Case{SkillID::Hijump, f, 60, {14, 16, 18}, 20, Count::None, SkillRun::Shot},
             Case{SkillID::StepRight, r, 0, {14, 16, 18}, 20, Count::Dash, SkillRun::Shot},
             Case{SkillID::StepLeft, l, 0, {14, 16, 18}, 20, Count::Dash, SkillRun::Shot},
             Case{SkillID::Reverse, b, 0, {10, 13, 20}, 20, Count::Dash, SkillRun::Shot},
             Case{SkillID::Bakuchu, b, 75, {12, 16, 20}, 20, Count::None, SkillRun::Shot},
             Case{SkillID::Hopspin, f, 60, {8, 10, 12}, 60, Count::None, SkillRun::ShotKeepActive},
             Case{SkillID::Rocket, f, 15, {18, 20, 22}, 20, Count::Dash, SkillRun::Shot},
             Case{SkillID::Glider, f, 0, {10, 11, 12}, 0, Count::Glide, SkillRun::Fly},
         }) {
        SCOPED_TRACE(enumName(c.skill));
        const SkillTable::Push* push = SkillTable::findPush(c.skill);
        // Has to be an assertion that ends the test, since the lines below dereference the push.
        ASSERT_NE(push, nullptr);
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(level);
            expectNear(SkillTable::pushOf(*push, level), raised(c.direction, c.raise) * c.scale[level - 1]);
        }
        EXPECT_FLOAT_EQ(SkillTable::torqueOf(*push, BallSize::Small), c.torque);
        EXPECT_EQ(push->count, c.count);
        EXPECT_EQ(push->run, c.run);
    }
    // The hop's spin follows the ball's size; the others do not.
    EXPECT_FLOAT_EQ(SkillTable::torqueOf(*SkillTable::findPush(SkillID::Hopspin), BallSize::Big), 30.0f);
    EXPECT_FLOAT_EQ(SkillTable::torqueOf(*SkillTable::findPush(SkillID::Dash), BallSize::Big), 20.0f);
    // Glide has no push although Glider has one, so the two names must not be mixed up here.
    for (SkillID other : {SkillID::Bomb, SkillID::Dossun, SkillID::Glide, SkillID::Funbari, SkillID::NoSkill}) {
        EXPECT_EQ(SkillTable::findPush(other), nullptr) << enumName(other);
    }
}

// The sign of a factor is part of the expectation: BackSpin is negative at all three levels and
// TopSpin positive, so they turn opposite ways about the same kind of axis.
TEST(SkillTable, FactorsOfTheHeldAndSpinningSkillsAndWhatTheyTurnAbout) {
    using enum SkillTable::LevelRow;
    struct Case {
        SkillTable::LevelRow row;
        float levels[3];
    };
    for (const Case& c : {Case{Parachute, {1, 1.05f, 1.1f}}, Case{Brake, {0.5f, 0.3f, 0.1f}},
                          Case{BackSpin, {-2, -3, -4}}, Case{TopSpin, {3, 4, 5}}, Case{LeftSpin, {2, 3, 4}},
                          Case{HopSpin, {2, 2.5f, 3}}, Case{Speed, {2, 3, 3.5f}}, Case{BombBounce, {1, 1, 1.1f}}}) {
        for (int level = 1; level <= 3; ++level) {
            EXPECT_FLOAT_EQ(SkillTable::levelFactor(c.row, level), c.levels[level - 1]);
        }
    }
    struct SpinCase {
        SkillID skill;
        bool aboutForward;
        float levelTwo;
    };
    // RightSpin expects -3 at level two where LeftSpin expects 3. Both turn about forward, so the
    // row a spin names has to carry the direction as well as the strength.
    for (const SpinCase& c : {SpinCase{SkillID::Backspin, false, -3}, SpinCase{SkillID::Topspin, false, 4},
                              SpinCase{SkillID::LeftSpin, true, 3}, SpinCase{SkillID::RightSpin, true, -3}}) {
        const SkillTable::Spin* spin = SkillTable::findSpin(c.skill);
        ASSERT_NE(spin, nullptr) << enumName(c.skill);
        EXPECT_EQ(spin->aboutForward, c.aboutForward);
        EXPECT_FLOAT_EQ(SkillTable::levelFactor(spin->row, 2), c.levelTwo);
    }
    // The hop's spin comes from the torque of its push, so it is absent from this lookup even
    // though a HopSpin row exists.
    EXPECT_EQ(SkillTable::findSpin(SkillID::Hopspin), nullptr);
}

TEST(SkillTable, ABrokenLevelIsClampedWithAWarning) {
    struct Case {
        int level;
        float factor;
        bool warns;
    };
    // Levels 0 and -5 take level one's factor and level 4 takes level three's 1.2. Level 2 is the
    // control case that must stay silent.
    for (const Case& c : {Case{0, 1.0f, true}, Case{-5, 1.0f, true}, Case{4, 1.2f, true}, Case{2, 1.1f, false}}) {
        // A new capture for each case keeps the warning of level 4 from being found when level 2
        // is checked.
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(SkillTable::levelFactor(SkillTable::LevelRow::Dash, c.level), c.factor) << c.level;
        EXPECT_EQ(log.contains("[SkillTable] skill level"), c.warns) << c.level;
    }
}

TEST(SkillTable, TheStompGlideAndGatheringGoByTheRawLevel) {
    struct Case {
        int level;
        float stomp;
        float pitch;
        float radius;
    };
    // Out of range these do not clamp to the nearest level. Level 0 gets pitch 14 and radius 3.0,
    // the values of level three rather than level one's 18 and 2.2, and the stomp drops to 0 for
    // both 0 and 4.
    for (const Case& c : {Case{1, -8, 18, 2.2f}, Case{2, -2, 16, 2.5f}, Case{3, 8, 14, 3.0f}, Case{4, 0, 14, 3.0f},
                          Case{0, 0, 14, 3.0f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(SkillTable::dossunPush(c.level), engine::Vector3(0, c.stomp, 0));
        EXPECT_FLOAT_EQ(SkillTable::glidePitch(c.level), c.pitch);
        EXPECT_FLOAT_EQ(SkillTable::collectRadius(c.level), c.radius);
    }
}

}  // namespace
}  // namespace tw
