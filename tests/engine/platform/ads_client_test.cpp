/*
 * Drives AdsClient frame by frame and checks the reports its listener receives and their order.
 * Calls such as initialize and show only queue their reports, which arrive when the fixture's
 * nextFrame has PlatformCallbacks deliver what is due. AdsClient and PlatformCallbacks hold static
 * state shared by all tests, so the fixture resets both before and after each one. The results,
 * video length, delays and failures of ads are scripted through AdsClient itself.
 */
#include "engine/platform/ads_client.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Turns each report into one string, so a single list comparison checks kind, placement, result
// and order together. The text is copied because a string_view does not own it.
struct RecordingListener : AdsListener {
    void onAdsReady(std::string_view placement) override { reports.push_back("ready " + std::string(placement)); }
    void onAdsError(std::string_view message) override { reports.push_back("error " + std::string(message)); }
    void onAdsStarted(std::string_view placement) override { reports.push_back("started " + std::string(placement)); }
    void onAdsFinished(std::string_view placement, AdShowResult result) override {
        reports.push_back("finished " + std::string(placement) + " " + std::string(enumName(result)));
    }
    std::vector<std::string> reports;
};

class AdsClientTest : public ::testing::Test {
protected:
    AdsClientTest() {
        PlatformCallbacks::reset();
        AdsClient::reset();
        AdsClient::setListener(&listener);
    }
    // This body runs before the members are destroyed, so the listener is still alive during the
    // reset.
    ~AdsClientTest() override {
        AdsClient::reset();
        PlatformCallbacks::reset();
    }

    // Frame numbers begin at 1 and only grow within a test, and each test starts again from 0
    // along with the reset queue.
    void nextFrame() { PlatformCallbacks::deliverDue(++frame); }
    void initializeAndLoad() {
        AdsClient::initialize("1234567");
        nextFrame();
        // Drops the first "ready" report, so that tests using this helper list only what they
        // cause themselves.
        listener.reports.clear();
    }

    RecordingListener listener;
    std::int64_t frame = 0;
};

TEST_F(AdsClientTest, ReadyIsReportedAfterInitializeAndAShowRunsStartedFinishedReady) {
    AdsClient::initialize("1234567");
    EXPECT_FALSE(AdsClient::isReady("rewardedVideo"));
    // Nothing is reported from within initialize; both the report and the readiness wait for the
    // next frame.
    EXPECT_TRUE(listener.reports.empty());
    nextFrame();
    EXPECT_TRUE(AdsClient::isReady("rewardedVideo"));
    EXPECT_EQ(AdsClient::gameId(), "1234567");

    AdsClient::show("rewardedVideo");
    // show uses up the readiness at once, while its reports wait: the list still holds only the
    // first "ready".
    EXPECT_FALSE(AdsClient::isReady("rewardedVideo"));
    EXPECT_EQ(listener.reports.size(), 1u);
    nextFrame();
    EXPECT_THAT(listener.reports, ElementsAre("ready rewardedVideo", "started rewardedVideo",
                                              "finished rewardedVideo Finished", "ready rewardedVideo"));
    EXPECT_TRUE(AdsClient::isReady("rewardedVideo"));
    EXPECT_THAT(AdsClient::shownPlacements(), ElementsAre("rewardedVideo"));
}

TEST_F(AdsClientTest, ScriptedResultsLengthsAndFailures) {
    initializeAndLoad();
    AdsClient::setShowResult(AdShowResult::Skipped);
    // With a video of two frames, "started" and "finished" no longer arrive together; the first
    // frame brings only "started".
    AdsClient::setVideoFrames(2);
    AdsClient::show("rewardedVideo");
    nextFrame();
    EXPECT_THAT(listener.reports, ElementsAre("started rewardedVideo"));
    nextFrame();
    nextFrame();
    EXPECT_THAT(listener.reports, ElementsAre("started rewardedVideo", "finished rewardedVideo Skipped",
                                              "ready rewardedVideo"));

    listener.reports.clear();
    // Replaces one show with an error. The placement is not used up by it, as the last check
    // confirms.
    AdsClient::failNextShow("network down");
    AdsClient::show("rewardedVideo");
    // This placement is not ready, so it fails for a reason of its own, and the two errors arrive
    // in the order of the calls.
    AdsClient::show("banner");
    nextFrame();
    EXPECT_THAT(listener.reports, ElementsAre("error network down", "error placement banner is not ready"));
    EXPECT_TRUE(AdsClient::isReady("rewardedVideo"));
}

TEST_F(AdsClientTest, UnavailablePlacementsNeverBecomeReadyUntilScripted) {
    AdsClient::setPlacementAvailable("rewardedVideo", false);
    // A delay of one puts each report off by a frame: the first nextFrame delivers nothing, the
    // second the error.
    AdsClient::setDelayFrames(1);
    AdsClient::initialize("1234567");
    AdsClient::show("rewardedVideo");
    nextFrame();
    EXPECT_TRUE(listener.reports.empty());
    nextFrame();
    EXPECT_THAT(listener.reports, ElementsAre("error placement rewardedVideo is not ready"));

    AdsClient::setPlacementAvailable("rewardedVideo", true);
    // Two frames again, because the delay still applies to the newly available placement.
    nextFrame();
    nextFrame();
    EXPECT_TRUE(AdsClient::isReady("rewardedVideo"));
}

TEST_F(AdsClientTest, ReportsGoToTheListenerSetAtDelivery) {
    LogCapture log;
    AdsClient::show("rewardedVideo");
    AdsClient::initialize("");
    RecordingListener other;
    // Swapped after the calls but before delivery: both queued errors must go to the new listener
    // and none to the old.
    AdsClient::setListener(&other);
    nextFrame();
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_THAT(other.reports, ElementsAre("error show of rewardedVideo before initialize", "error no game id"));
    EXPECT_FALSE(AdsClient::isInitialized());

    // Also needed because the second listener is a local that is destroyed before the fixture.
    AdsClient::setListener(nullptr);
    AdsClient::initialize("1234567");
    nextFrame();  // no listener: the report is dropped, the state still changes
    EXPECT_TRUE(AdsClient::isReady("rewardedVideo"));
    // A second initialize is refused, and the log names the id that stays in force, not the new
    // one.
    AdsClient::initialize("7654321");
    EXPECT_TRUE(log.contains("[AdsClient] already initialized with game id 1234567"));
}

}  // namespace
}  // namespace engine
