#include "engine/base/time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    void TearDown() override { Time::reset(); }
};

TEST_F(TimeTest, ReadsTheBoundClockAndFallsBackToTheDefault) {
    FrameClock engineClock;
    engineClock.setFrameTime(0.1);
    Time::bind(&engineClock);
    EXPECT_EQ(&Time::clock(), &engineClock);

    engineClock.beginFrame();
    Time::setTimeScale(0.5f);
    engineClock.beginFrame();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 2);
    ASSERT_TRUE(engineClock.nextFixedStep());
    EXPECT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    EXPECT_EQ(Time::time(), 0.02f);
    EXPECT_EQ(Time::fixedTime(), 0.02f);

    Time::bind(nullptr);
    EXPECT_NE(&Time::clock(), &engineClock);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeTest, TargetFrameRateIsOnlyRecorded) {
    EXPECT_EQ(Time::targetFrameRate(), 60);
    Time::setTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    Time::clock().beginFrame();
    EXPECT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    Time::reset();
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

}  // namespace
}  // namespace engine
