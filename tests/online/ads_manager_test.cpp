/*
 * Drives the ads manager through whole advertise runs, frame by frame, on a real engine while a
 * scripted client plays the platform. A test scripts the client, creates the manager with make()
 * and steps the engine so that the client's reports arrive; run() starts the sequence and steps it
 * to its end. The client and the platform callbacks are static state shared by the whole process,
 * so the fixture resets them before and after each test.
 */
#include "online/ads/ads_manager.h"

#include "engine/loop/engine.h"
#include "engine/platform/ads_client.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence_handle.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

using engine::AdsClient;

// The manager on a bare engine, with the ads client scripted by each test
// before the manager initialises it.
class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() { reset(); }
    ~AdsManagerTest() override { reset(); }
    static void reset() {
        engine::PlatformCallbacks::reset();
        AdsClient::reset();
    }

    AdsManager& make() { return engine.scenes().createObject("_AdsManager").addComponent<AdsManager>(); }

    // Steps until the run ends; false when it did not end within maxFrames.
    bool run(AdsManager& ads, const std::function<void(int frame)>& eachFrame = {}, int maxFrames = 600) {
        engine::SequenceHandle handle = ads.startSequence(ads.seq_Advertise());
        // The callback runs before the step, so at frame N it sees the state that N steps have
        // left behind.
        for (int frame = 0; frame < maxFrames && !handle.isDone(); ++frame) {
            if (eachFrame) eachFrame(frame);
            engine.step();
        }
        return handle.isDone();
    }
    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.step();
    }

    engine::Engine engine;
};

TEST_F(AdsManagerTest, AReadyVideoShowsAtOnceAndOnlyAFinishedOneSucceeds) {
    struct Case {
        const char* what;
        std::function<void()> script;
        bool succeeds;
    };
    const Case cases[] = {
        {"finished", [] {}, true},
        {"skipped", [] { AdsClient::setShowResult(engine::AdShowResult::Skipped); }, false},
        {"failed", [] { AdsClient::setShowResult(engine::AdShowResult::Failed); }, false},
        {"error mid-show", [] { AdsClient::failNextShow("decoder lost"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsClient::reset();
        AdsClient::setVideoFrames(10);
        // The case's script must come after reset(), which would wipe it, and before make(), since
        // the manager initialises the client.
        c.script();
        AdsManager& ads = make();
        EXPECT_FALSE(ads.isSucceed());
        stepFrames(2);
        ASSERT_TRUE(ads.isReady());
        engine::SequenceHandle handle = ads.startSequence(ads.seq_Advertise());
        EXPECT_EQ(AdsClient::shownPlacements().size(), 1u);  // in the same frame, no wait
        EXPECT_TRUE(ads.isShowing());
        for (int frame = 0; frame < 100 && !handle.isDone(); ++frame) engine.step();
        EXPECT_TRUE(handle.isDone());
        EXPECT_EQ(ads.isSucceed(), c.succeeds);
        // Each case gets a manager of its own, so the success of "finished" cannot carry over into
        // the cases expected to fail.
        engine.scenes().destroy(ads.sceneObject());
        stepFrames(1);
    }
}

TEST_F(AdsManagerTest, AReadyReportDuringTheWaitStillWaitsTheFullTwoSeconds) {
    AdsClient::setDelayFrames(60);  // ready one second after initialising
    AdsManager& ads = make();
    int shownAt = -1;
    ASSERT_TRUE(run(ads, [&](int frame) {
        if (shownAt < 0 && !AdsClient::shownPlacements().empty()) shownAt = frame;
    }));
    // At 60 frames a second the two-second wait is 120 steps. The ready report comes about halfway
    // through and must not cut it short.
    EXPECT_EQ(shownAt, 120);
    EXPECT_TRUE(ads.isSucceed());
}

TEST_F(AdsManagerTest, NoAdInTimeFailsEvenAfterAnEarlierVideoFinished) {
    AdsManager& ads = make();
    stepFrames(2);
    ASSERT_TRUE(run(ads));
    ASSERT_TRUE(ads.isSucceed());

    // The error takes back the readiness left by the first video, so the second run waits its 120
    // frames and gives up. The count of shown videos stays at the first run's 1.
    ads.onAdsError("no fill");
    int frames = 0;
    ASSERT_TRUE(run(ads, [&](int) { ++frames; }));
    EXPECT_EQ(frames, 120);
    EXPECT_FALSE(ads.isSucceed());
    EXPECT_FALSE(ads.isReady());
    EXPECT_EQ(AdsClient::shownPlacements().size(), 1u);
}

TEST_F(AdsManagerTest, AClientSilentAfterAFinishedVideoStillEndsTheRun) {
    AdsClient::setVideoFrames(10);
    AdsManager& ads = make();
    stepFrames(2);
    // No ready report follows this video.
    ASSERT_TRUE(run(ads, [](int frame) {
        // Starting the run has already shown the video, so withdrawing the placement at frame 0
        // only stops the next ready report.
        if (frame == 0) AdsClient::setPlacementAvailable(AdsManager::cPlacement, false);
    }));
    EXPECT_TRUE(ads.isSucceed());
    EXPECT_FALSE(ads.isReady());
}

TEST_F(AdsManagerTest, ReportsAfterTheManagerIsGoneReachNoOne) {
    AdsClient::setVideoFrames(30);
    AdsManager& ads = make();
    stepFrames(2);
    (void)ads.startSequence(ads.seq_Advertise());
    stepFrames(2);
    // Only 2 of the video's 30 frames have passed here, so its remaining reports come when the
    // manager no longer exists.
    engine.scenes().destroy(ads.sceneObject());
    stepFrames(60);  // started, finished and ready reports still arrive
    SUCCEED();
}

}  // namespace
}  // namespace tw
