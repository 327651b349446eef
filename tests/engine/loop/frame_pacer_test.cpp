#include "engine/loop/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacerTest, WaitsForEachFramesTimeAndCountsTheLateOnes) {
    // Frames of 0.1 s from 10 s: frame n is due at 10 + 0.1 n.
    FramePacer pacer(0.1, 10.0);
    EXPECT_TRUE(pacer.drawNext(10.0));
    EXPECT_DOUBLE_EQ(pacer.frameDone(10.04), 10.1);  // early: wait for its time
    EXPECT_DOUBLE_EQ(pacer.frameDone(10.25), 10.25);  // frame 2 was due at 10.2: late, no wait
    EXPECT_TRUE(pacer.drawNext(10.25));              // frame 3 can still make 10.3
    EXPECT_DOUBLE_EQ(pacer.frameDone(10.29), 10.3);
    EXPECT_FALSE(pacer.drawNext(10.41));             // frame 4's time (10.4) is gone: step it undrawn
    EXPECT_DOUBLE_EQ(pacer.frameDone(10.45), 10.45);
    EXPECT_DOUBLE_EQ(pacer.frameDone(10.46), 10.5);  // caught up
    EXPECT_EQ(pacer.frames(), 5);
    EXPECT_EQ(pacer.missed(), 2);
}

}  // namespace
}  // namespace engine
