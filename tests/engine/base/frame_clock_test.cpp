/*
 * Drives the clock with simulated frames and checks game time, real time and the number of fixed
 * steps against hand-worked totals. A frame is beginFrame, then nextFixedStep until it returns
 * false, then endFixedSteps; stepFrame wraps that sequence, and some tests spell it out to look
 * inside it. No test waits for real time, because the frame length is a setting of the clock.
 */
#include "engine/base/frame_clock.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Runs one frame as the engine loop does and returns how many fixed steps ran.
int stepFrame(FrameClock& clock) {
    clock.beginFrame();
    int steps = 0;
    while (clock.nextFixedStep()) ++steps;
    clock.endFixedSteps();
    return steps;
}

// The exact comparison with 0.6f means that rounding drift from 36 additions must not show. The
// double reading is held to 1e-9, while 0.6f itself is about 2.4e-8 away from 0.6, so a total kept
// as a float would fail.
TEST(FrameClock, ThirtySixFramesAtSixtyHertzMakeExactlySixTenths) {
    FrameClock clock;
    for (int i = 0; i < 36; ++i) stepFrame(clock);
    EXPECT_EQ(clock.time(), 0.6f);
    EXPECT_NEAR(clock.timeExact(), 0.6, 1e-9);
    EXPECT_EQ(clock.realtimeSinceStartup(), 0.6f);
    EXPECT_NEAR(clock.realtimeExact(), 0.6, 1e-9);
    EXPECT_EQ(clock.frameCount(), 36);
    EXPECT_EQ(clock.deltaTime(), 1.0f / 60.0f);
}

TEST(FrameClock, FiveFixedStepsEverySixFramesAtSixtyHertz) {
    FrameClock clock;
    std::vector<int> firstSix;
    for (int i = 0; i < 6; ++i) firstSix.push_back(stepFrame(clock));
    // Steps are 0.02 s long. The first frame reaches only 0.0167 s and runs none; the sixth
    // reaches 0.1 s, which must count as the fifth step being due despite rounding.
    EXPECT_EQ(firstSix, (std::vector<int>{0, 1, 1, 1, 1, 1}));

    // Starts at the five steps already run by the first six frames.
    int total = 5;
    for (int frame = 7; frame <= 600; ++frame) {
        total += stepFrame(clock);
        if (frame % 6 == 0) {
            EXPECT_EQ(total, frame / 6 * 5) << "after frame " << frame;
        }
    }
    EXPECT_EQ(total, 500);
    EXPECT_EQ(clock.fixedTime(), clock.time());
}

// Expected steps are the scaled time divided by 0.02, rounded down: 60 frames at scale 3.5 give
// 3.5 s and 175 steps. The cap applies after scaling, so a 0.1 s frame at 3.5 is 0.35 s, cut to
// 0.333 s, which holds 16 steps.
TEST(FrameClock, FixedStepsFollowScaledTime) {
    struct Case {
        const char* name;
        float scale;
        double frameTime;
        int frames;
        int expectedSteps;
        float expectedTime;
    };
    const Case cases[] = {
        {"scale 2", 2.0f, 1.0 / 60.0, 60, 100, 2.0f},
        {"scale 3", 3.0f, 1.0 / 60.0, 60, 150, 3.0f},
        {"scale 3.5", 3.5f, 1.0 / 60.0, 60, 175, 3.5f},
        {"scale 0.5", 0.5f, 1.0 / 60.0, 60, 25, 0.5f},
        {"scale 0", 0.0f, 1.0 / 60.0, 60, 0, 0.0f},
        {"30 Hz", 1.0f, 1.0 / 30.0, 30, 50, 1.0f},
        {"144 Hz", 1.0f, 1.0 / 144.0, 144, 50, 1.0f},
        // Each 0.5 s frame is cut to 0.333 s of game time: 16 steps in 0.666 s.
        {"capped frames", 1.0f, 0.5, 2, 33, 0.666f},
        {"capped by scale", 3.5f, 0.1, 1, 16, 0.333f},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        clock.setFrameTime(c.frameTime);
        clock.setTimeScale(c.scale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += stepFrame(clock);
        EXPECT_EQ(steps, c.expectedSteps) << c.name;
        EXPECT_FLOAT_EQ(clock.time(), c.expectedTime) << c.name;
        // Real time is neither scaled nor capped: two frames of 0.5 s count as a full second here
        // although game time gets 0.666 s.
        EXPECT_NEAR(clock.realtimeExact(), c.frameTime * c.frames, 1e-9) << c.name;
    }
}

TEST(FrameClock, ScaleChangeWaitsForTheNextFrame) {
    FrameClock clock;
    clock.beginFrame();
    clock.setTimeScale(2.0f);
    // The getter shows the new scale at once, while the delta of the running frame stays as it
    // was.
    EXPECT_EQ(clock.timeScale(), 2.0f);
    EXPECT_EQ(clock.deltaTime(), 1.0f / 60.0f);
    clock.beginFrame();
    EXPECT_EQ(clock.deltaTime(), 2.0f / 60.0f);
    EXPECT_EQ(clock.unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(clock.time(), 3.0f / 60.0f);
}

TEST(FrameClock, ScaleZeroStopsGameTimeButNotRealTime) {
    FrameClock clock;
    for (int i = 0; i < 6; ++i) stepFrame(clock);
    clock.setTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(stepFrame(clock), 0);
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_EQ(clock.unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(clock.time(), 0.1f);
    EXPECT_FLOAT_EQ(clock.realtimeSinceStartup(), 1.1f);
    EXPECT_EQ(clock.frameCount(), 66);

    // Back at 1 the next frames carry on from where game time stopped.
    clock.setTimeScale(1.0f);
    for (int i = 0; i < 6; ++i) stepFrame(clock);
    // Twelve frames ran at scale 1 in all, so game time is 0.2 s and ten fixed steps have passed.
    // The 60 frozen frames leave no debt of steps behind.
    EXPECT_EQ(clock.time(), 0.2f);
    EXPECT_EQ(clock.fixedTime(), 0.2f);
}

TEST(FrameClock, FixedPhaseReportsTheStepThenTheFrameAgain) {
    FrameClock clock;
    clock.setFrameTime(0.05);
    clock.beginFrame();
    EXPECT_FALSE(clock.inFixedStep());

    std::vector<float> stepTimes;
    while (clock.nextFixedStep()) {
        EXPECT_TRUE(clock.inFixedStep());
        // During a step, deltaTime and time describe the step, so code called from it needs no
        // special case. The unscaled delta keeps the length of the frame.
        EXPECT_EQ(clock.deltaTime(), FrameClock::cFixedDeltaTime);
        EXPECT_EQ(clock.unscaledDeltaTime(), 0.05f);
        stepTimes.push_back(clock.time());
    }
    EXPECT_EQ(stepTimes, (std::vector<float>{0.02f, 0.04f}));
    EXPECT_FALSE(clock.inFixedStep());
    clock.endFixedSteps();
    EXPECT_EQ(clock.time(), 0.05f);
    EXPECT_EQ(clock.deltaTime(), 0.05f);
    EXPECT_EQ(clock.fixedTime(), 0.04f);

    // Leaving the phase early keeps the unrun step for the next frame.
    clock.beginFrame();
    ASSERT_TRUE(clock.nextFixedStep());
    clock.endFixedSteps();
    EXPECT_FALSE(clock.inFixedStep());
    EXPECT_EQ(clock.time(), 0.1f);
    // The frame ends at 0.15 s and just the 0.06 step ran in the one before, so the steps at 0.08,
    // 0.10, 0.12 and 0.14 are due.
    clock.beginFrame();
    int steps = 0;
    while (clock.nextFixedStep()) ++steps;
    EXPECT_EQ(steps, 4);  // the left-over 0.08 s step and three from this frame
}

TEST(FrameClock, RejectsUnusableSettingsWithOneLine) {
    FrameClock clock;
    LogCapture log;
    clock.setFrameTime(0.0);
    clock.setFrameTime(-1.0);
    EXPECT_DOUBLE_EQ(clock.frameTime(), 1.0 / 60.0);
    // A negative scale is replaced by 0, unlike a bad frame time, which leaves the old value in
    // place.
    clock.setTimeScale(-2.0f);
    EXPECT_EQ(clock.timeScale(), 0.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.contains("[FrameClock] time scale"));
}

}  // namespace
}  // namespace engine
