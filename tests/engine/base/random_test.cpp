/*
 * Checks the static Random generator in two ways. With the built-in generator the tests rely on a
 * known seed and look at pinned values, bounds and distribution. With a ScriptedRandomSource
 * installed through setSource, they choose the raw 32-bit draws and check the exact result and how
 * many draws were used. A script is a local that must outlive the draws made from it, and
 * setSource(nullptr) goes back to the built-in generator.
 */
#include "engine/base/random.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Random is static, so its state outlives a test. Resetting on both sides makes each test start
// from the default seed whatever order they run in.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::reset(); }
    void TearDown() override { Random::reset(); }
};

std::vector<std::uint32_t> draw(int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::bits32());
    return values;
}

// xoshiro128** seeded through splitmix64: pinned so a change of algorithm or
// seeding shows up here rather than as a different game.
TEST_F(RandomTest, FixedSeedsGivePinnedFirstValues) {
    struct Case {
        std::int32_t seed;
        std::vector<std::uint32_t> first;
    };
    const Case cases[] = {
        {0, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}},
        {12345, {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u}},
        {-1, {0x13bdbe29u, 0x894d4f2du, 0xa2d85227u, 0x68a9dbc8u}},
    };
    for (const Case& c : cases) {
        Random::seed(c.seed);
        EXPECT_EQ(draw(4), c.first) << "seed " << c.seed;
    }
    // A reset must restart the sequence of seed 0, not carry on from the last seed, -1.
    Random::reset();
    EXPECT_EQ(draw(4), cases[0].first) << "reset uses the default seed";
}

TEST_F(RandomTest, SameSeedSameSequenceAcrossMixedDraws) {
    auto run = [] {
        Random::seed(77);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            // The integers run from -5 to 8, which float holds exactly, so the cast hides no
            // difference between two runs.
            out.push_back(static_cast<float>(Random::range(-5, 9)));
            out.push_back(Random::value());
            out.push_back(Random::range(2.0f, -3.0f));
            const glm::quat q = Random::rotation();
            out.insert(out.end(), {q.x, q.y, q.z, q.w});
        }
        return out;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(run(), first);
    Random::seed(78);
    EXPECT_NE(Random::value(), first[1]);
}

TEST_F(RandomTest, IntegerRangeStaysHalfOpenAndEmptyRangesReturnLo) {
    struct Case {
        int lo, hi;
    };
    // The last case spans 2^32 - 1 values, more than an int can hold, so hi - lo has to be worked
    // out unsigned. {0, 1} and {5, 6} leave a single possible result.
    for (const Case c : {Case{0, 1}, Case{0, 3}, Case{-10, 10}, Case{5, 6}, Case{-2147483647 - 1, 2147483647}}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
        }
    }
    // With an empty script a draw would show up in drawn(). An empty or reversed range must take
    // none, so it does not shift the values that later calls get.
    ScriptedRandomSource none({});
    Random::setSource(&none);
    EXPECT_EQ(Random::range(4, 4), 4);
    EXPECT_EQ(Random::range(4, -7), 4);
    EXPECT_EQ(none.drawn(), 0u);
}

TEST_F(RandomTest, IntegerRangeReachesEveryValueEvenly) {
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[Random::range(0, 6)];
    // Each of six values is expected 10000 times with a standard deviation of about 91, so 400
    // leaves over four deviations. The seed is fixed, so the counts repeat from run to run.
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

TEST_F(RandomTest, FloatRangesIncludeBothEndsInEitherOrder) {
    // The two draws alternate, lowest then highest, so the calls below must stay in pairs: the
    // first of each pair gets the low end and the second the high end.
    ScriptedRandomSource ends({0u, 0xFFFFFFFFu}, ScriptedRandomSource::WhenDone::Repeat);
    Random::setSource(&ends);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    struct Case {
        float a, b;
    };
    for (const Case c : {Case{0.1f, 0.7f}, Case{0.7f, 0.1f}, Case{-3.0f, 2.5f}, Case{1e6f, -1e-3f}, Case{4.0f, 4.0f}}) {
        const float lo = std::fmin(c.a, c.b);
        const float hi = std::fmax(c.a, c.b);
        EXPECT_EQ(Random::range(c.a, c.b), lo) << c.a << ", " << c.b;
        EXPECT_EQ(Random::range(c.a, c.b), hi) << c.a << ", " << c.b;
    }

    Random::setSource(nullptr);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::range(3.0f, -1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 3.0f);
    }
}

TEST_F(RandomTest, ScriptedSourceDrivesEveryOperationInCallOrder) {
    // The values are used up in order: 2 gives 10 + 2 = 12, the next reads back as 0.25, and
    // 0x80000000 lands in the middle of -1 to 1. The last range takes two draws, so four calls use
    // five values.
    ScriptedRandomSource script({2u, ScriptedRandomSource::bitsForValue(0.25f), 0x80000000u, 0xFFFFFFFFu, 7u});
    Random::setSource(&script);
    EXPECT_EQ(Random::range(10, 13), 12);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::range(-1.0f, 1.0f), 0.0f);
    // 0xFFFFFFFF lies past the last whole block of 1000, so 7 is drawn next.
    EXPECT_EQ(Random::range(0, 1000), 7);
    EXPECT_EQ(script.drawn(), 5u);
    EXPECT_EQ(script.overruns(), 0u);

    // The default for a finished script is to return 0, count an overrun and log it. The capture
    // has to exist before that sixth draw.
    LogCapture log;
    EXPECT_EQ(Random::bits32(), 0u);
    EXPECT_EQ(script.overruns(), 1u);
    EXPECT_TRUE(log.contains("[ScriptedRandomSource] draw 6 asked of a script of 5 values"));

    ScriptedRandomSource repeating({1u, 2u}, ScriptedRandomSource::WhenDone::Repeat);
    Random::setSource(&repeating);
    EXPECT_EQ(draw(5), (std::vector<std::uint32_t>{1u, 2u, 1u, 2u, 1u}));
}

TEST_F(RandomTest, RotationIsAUnitQuaternionCoveringBothHemispheres) {
    // A first draw of all ones and zeros after it put the whole length into w, giving the identity
    // rotation.
    ScriptedRandomSource identity({0xFFFFFFFFu, 0u, 0u});
    Random::setSource(&identity);
    const glm::quat q = Random::rotation();
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.z, 0.0f);

    Random::setSource(nullptr);
    int positive[4] = {};
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const glm::quat r = Random::rotation();
        ASSERT_NEAR(glm::length(r), 1.0f, 1e-5f);
        const float c[4] = {r.x, r.y, r.z, r.w};
        for (int k = 0; k < 4; ++k) positive[k] += c[k] > 0.0f;
    }
    // Each component should be positive in about half of the 4000 rotations, with a deviation near
    // 32. A generator that kept w non-negative would count close to 4000 there and fail.
    for (int k : positive) EXPECT_NEAR(k, n / 2, 200);
}

}  // namespace
}  // namespace engine
