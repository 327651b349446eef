/*
 * Tests the queue through which platform answers reach the program: post stores a callback with a
 * source and a delay in frames, and deliverDue(frame) runs those whose time has come. Callbacks
 * that are due run in posting order, and one posted during or after a frame's delivery waits for
 * the next frame. The queue is static and its callbacks refer to the fixture, so the destructor
 * must empty it.
 */
#include "engine/platform/platform_callbacks.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

class PlatformCallbacksTest : public ::testing::Test {
protected:
    PlatformCallbacksTest() { PlatformCallbacks::reset(); }
    ~PlatformCallbacksTest() override { PlatformCallbacks::reset(); }

    void post(std::string name, int delayFrames = 0, std::string_view source = "Test") {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs.
        PlatformCallbacks::post(source, delayFrames, [this, name] { delivered.push_back(name); });
    }

    std::vector<std::string> delivered;
};

TEST_F(PlatformCallbacksTest, PostedInAFrameArriveInThatFramesDeliveryInPostingOrder) {
    post("a");
    post("b");
    EXPECT_TRUE(delivered.empty());
    PlatformCallbacks::deliverDue(1);
    EXPECT_THAT(delivered, ElementsAre("a", "b"));
    EXPECT_EQ(PlatformCallbacks::pendingCount(), 0u);
}

TEST_F(PlatformCallbacksTest, SlowCallbacksComeLaterAndFastOnesOvertakeThem) {
    // Posted before frame 1 with a delay of 2, it is due in frame 3. The delay of -3 is treated as
    // 0 and arrives in frame 1.
    post("slow", 2);
    post("fast");
    post("negative counts as none", -3);
    PlatformCallbacks::deliverDue(1);
    EXPECT_THAT(delivered, ElementsAre("fast", "negative counts as none"));
    PlatformCallbacks::deliverDue(2);
    EXPECT_EQ(delivered.size(), 2u);
    PlatformCallbacks::deliverDue(3);
    EXPECT_THAT(delivered, ElementsAre("fast", "negative counts as none", "slow"));
}

TEST_F(PlatformCallbacksTest, PostedDuringDeliveryWaitsForTheNextFrame) {
    PlatformCallbacks::post("Test", 0, [this] {
        delivered.push_back("first");
        // Delay 0 counts from the next delivery here; otherwise a callback that posts itself again
        // could keep one delivery running forever.
        post("chained");
    });
    PlatformCallbacks::deliverDue(1);
    EXPECT_THAT(delivered, ElementsAre("first"));
    PlatformCallbacks::deliverDue(2);
    EXPECT_THAT(delivered, ElementsAre("first", "chained"));
}

TEST_F(PlatformCallbacksTest, PostedAfterThisFramesDeliveryComesNextFrame) {
    PlatformCallbacks::deliverDue(1);
    post("late in frame 1");
    PlatformCallbacks::deliverDue(1);  // a second call for the same frame must not run it
    EXPECT_TRUE(delivered.empty());
    PlatformCallbacks::deliverDue(2);
    EXPECT_THAT(delivered, ElementsAre("late in frame 1"));
}

TEST_F(PlatformCallbacksTest, CancelDropsOneSourceEvenFromInsideADelivery) {
    post("kept", 0, "Kept");
    post("dropped", 1, "Dropped");
    // This one is posted before the "Later" callback and so runs first, removing it although both
    // are due in the same delivery.
    PlatformCallbacks::post("Kept", 0, [] { PlatformCallbacks::cancel("Later"); });
    post("cancelled from inside", 0, "Later");
    EXPECT_EQ(PlatformCallbacks::pendingCount("Dropped"), 1u);

    PlatformCallbacks::cancel("Dropped");
    EXPECT_EQ(PlatformCallbacks::pendingCount("Dropped"), 0u);
    // Frame numbers may jump: what was due in frame 1 is run in frame 5.
    PlatformCallbacks::deliverDue(5);
    EXPECT_THAT(delivered, ElementsAre("kept"));
}

TEST_F(PlatformCallbacksTest, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    LogCapture log;
    // The exception is caught around the single callback, so "after" still runs and the log names
    // the source.
    PlatformCallbacks::post("Ads", 0, [] { throw std::runtime_error("boom"); });
    post("after");
    PlatformCallbacks::deliverDue(1);
    EXPECT_THAT(delivered, ElementsAre("after"));
    EXPECT_TRUE(log.contains("[PlatformCallbacks] a callback from Ads threw: boom"));
}

}  // namespace
}  // namespace engine
