/*
 * Checks that the static Time functions read the clock of the current Engine, and an idle clock
 * when there is none.
 */
#include "engine/base/time.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TimeTest, ReadsTheCurrentEnginesClock) {
    Engine engine;
    engine.clock().setFrameTime(0.1);
    EXPECT_EQ(&Time::clock(), &engine.clock());

    engine.clock().beginFrame();
    // Set after the first frame, the scale affects only the second: time is 0.1 + 0.05, real time
    // 0.2.
    Time::setTimeScale(0.5f);
    engine.clock().beginFrame();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 2);
    // Once a fixed step has begun, deltaTime reports the fixed step instead of the frame's.
    ASSERT_TRUE(engine.clock().nextFixedStep());
    EXPECT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    EXPECT_EQ(Time::fixedTime(), 0.02f);
}

TEST(TimeTest, TargetFrameRateIsOnlyRecordedPerEngine) {
    Engine engine;
    EXPECT_EQ(Time::targetFrameRate(), 60);
    Time::setTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    engine.step();
    EXPECT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    // The newest engine becomes the current one although the first still exists, and it has its
    // own default rate.
    Engine next;
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST(TimeTest, WithoutAnEngineReadsAnIdleClockAndSaysSo) {
    LogCapture log;
    Time::setTimeScale(0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "a write through the idle clock leaks into no reading";
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_TRUE(log.contains("[Time] no engine; reading an idle clock"));
}

}  // namespace
}  // namespace engine
