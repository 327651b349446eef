/*
 * Runs the friend code window and the sharing sequence against a local scripted server. The window
 * asks the server for a code and a count; the count sets the flags shown, and closing the window
 * grants the gifts still missing. Sharing goes through engine::Share, which records what would be
 * sent so that the tests can inspect it. The server's answer must be scripted before the window
 * starts, because opening it sends the request.
 */
#include "engine/platform/share.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/file_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "screens/share_image.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "tests/integration/members_hub_fixture.h"
#include "ball/rumblet_manager.h"
#include "tests/support/loopback_server.h"
#include "ui/ui_button_ex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tw {
namespace {

using engine::testing::LoopbackServer;
using engine::testing::ScriptedAnswer;

// The friend code window of the authored hub against a scripted server.
class FriendWindowTest : public testing::MembersHubTest {
protected:
    FriendWindowTest() {
        ready("HomeStage");
        // Changes just the server address in a copy of the current settings. It must be in place
        // before a test opens the window.
        engine::BuildSettings build = engine::BuildSettings::current();
        build.serverUrl = server.url("");
        engine::BuildSettings::setCurrent(std::move(build));
        // Empties the recorded shares, so that a test can expect exactly its own.
        engine::Share::reset();
    }
    // The count travels as a JSON string, not a number: issueAnswers("0") sends "count":"0".
    void issueAnswers(std::string count, std::chrono::milliseconds delay = {}) {
        server.script("/pipw/intro/issue", {.body = R"({"code":"AB12","count":")" + count + "\"}",
                                            .contentType = "application/json",
                                            .delay = delay});
    }
    // The answer arrives in real time and not after a known number of frames, so waiting for it
    // needs this and not a fixed step count.
    bool stepReal(const std::function<bool()>& done) { return stepUntilWorkEnds(done); }
    std::string text(std::string_view path) {
        return homePart(path).getComponent<engine::TextLabel>()->text();
    }
    std::string field(std::string_view path) { return homePart(path).getComponent<engine::InputField>()->text(); }
    int flagsShown() {
        int shown = 0;
        for (int i = 0; i < 7; ++i) shown += homePart("FriendCode/Unicorn/UniFlag0" + std::to_string(i)).activeSelf() ? 1 : 0;
        return shown;
    }
    // Taps until the window's sequence has ended: each gift's opening waits for one.
    void closeAndTapThroughGifts(engine::SequenceHandle& window) {
        backKey();
        // A capsule rolls some seconds before a tap can end it.
        for (int i = 0; i < 300 && !window.isDone(); ++i) {
            step(10);
            tap(engine::Vector2(540, 960));
        }
        // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
        ASSERT_TRUE(window.isDone());
    }

    LoopbackServer server;
};

TEST_F(FriendWindowTest, ATwelveCountShowsSevenFlagsAndGrantsTheMissingMembersInOrder) {
    issueAnswers("12");
    ASSERT_FALSE(progress().isOwned(RumbletID::Kero_Buriki));
    engine::SequenceHandle window = home().startSequence(home().seq_FriendCodeWindow(), "window");
    // Nothing has been stepped yet, so these checks see the window as it stands before the
    // server's answer: placeholder texts and no share button.
    EXPECT_FALSE(homePart("FriendButton").activeSelf());
    EXPECT_EQ(field("FriendCode/YourCode"), UIMessages::getText(15004));
    EXPECT_EQ(field("FriendCode/OtherCode"), UIMessages::getText(15005));
    EXPECT_FALSE(homePart("FriendCode/ShareButton").activeSelf()) << "inactive until issued";
    ASSERT_TRUE(stepReal([&] { return home().mFriendCodeIssued; }));
    // One more frame lets the window show the answer it has just received.
    step();
    EXPECT_EQ(field("FriendCode/YourCode"), "AB12");
    // The flags stop at seven, so a count of 12 fills them all and leaves 0 remaining.
    EXPECT_EQ(flagsShown(), 7);
    EXPECT_EQ(text("FriendCode/Unicorn/Remain"), UIMessages::getTextWith(15008, "0"));
    EXPECT_TRUE(homePart("FriendCode/ShareButton").activeSelf());
    sounds();
    closeAndTapThroughGifts(window);
    const int kero = frameOf("member joined: " + RumbletManager::GetCharaName(RumbletID::Kero_Buriki));
    const int zou = frameOf("member joined: " + RumbletManager::GetCharaName(RumbletID::Zou_Ancient));
    const int unicorn = frameOf("member joined: " + RumbletManager::GetCharaName(RumbletID::Unicorn));
    // With kero at 0 or above, the two comparisons also fail if a later member never joined, since
    // frameOf would give -1 for it.
    ASSERT_GE(kero, 0);
    EXPECT_LT(kero, zou);
    EXPECT_LT(zou, unicorn);
    EXPECT_TRUE(progress().isOwned(RumbletID::Unicorn));
    EXPECT_TRUE(homePart("FriendButton").activeSelf());
    EXPECT_FALSE(homePart("FriendCode").activeSelf());
    // Closing the window also sends the camera back to its place for the circle.
    EXPECT_EQ(home().mCameraTargetPos, home().mCircleCameraPos);
}

TEST_F(FriendWindowTest, AFailedIssueShowsTheFailureKeepsShareInactiveAndGrantsNothing) {
    server.script("/pipw/intro/issue", {.status = 404});
    engine::SequenceHandle window = home().startSequence(home().seq_FriendCodeWindow(), "window");
    // No code is issued after a 404, so the wait is on the logged request and not on
    // mFriendCodeIssued.
    ASSERT_TRUE(stepReal([&] { return frameOf("request /pipw/intro/issue") >= 0; }));
    step(3);
    EXPECT_EQ(field("FriendCode/YourCode"), UIMessages::getText(15010));
    EXPECT_EQ(flagsShown(), 0);
    // No flags are shown, so the full seven remain.
    EXPECT_EQ(text("FriendCode/Unicorn/Remain"), UIMessages::getTextWith(15008, "7"));
    EXPECT_FALSE(homePart("FriendCode/ShareButton").activeSelf());
    backKey();
    // With no gift to open, two frames are enough for the window to end.
    step(2);
    EXPECT_TRUE(window.isDone()) << "the back key closes as Cancel";
    EXPECT_EQ(frameOf("member joined"), -1);
}

TEST_F(FriendWindowTest, SharingTheCodeCarriesThePictureAndCountsTheShare) {
    issueAnswers("0");
    engine::SequenceHandle window = home().startSequence(home().seq_FriendCodeWindow(), "window");
    ASSERT_TRUE(stepReal([&] { return home().mFriendCodeIssued; }));
    step(2);
    // Read before the tap, so the check below measures the one share made here.
    const std::int32_t shares = progress().getBingoScore(BingoType::ShareGame);
    tap(homeAt("FriendCode/ShareButton"));
    EXPECT_TRUE(homePart("SharePipTitle").activeSelf()) << "the overlay is in the picture";
    // The stardust is hidden while the picture is taken and comes back once the share has gone
    // out.
    EXPECT_FALSE(home().isStardustVisible());
    ASSERT_TRUE(stepUntil([&] { return !engine::Share::recorded().empty(); }, 120));
    EXPECT_FALSE(homePart("SharePipTitle").activeSelf());
    EXPECT_TRUE(home().isStardustVisible());
    const engine::SharedIntent& shared = engine::Share::recorded().back();
    EXPECT_EQ(shared.imagePath, ShareImage::path());
    EXPECT_EQ(shared.mimeType, "image/png");
    // Searched for and not compared whole, because the shared text may hold more than the code
    // message.
    EXPECT_NE(shared.text.find(UIMessages::getTextWith(15013, "AB12")), std::string::npos);
    EXPECT_EQ(progress().getBingoScore(BingoType::ShareGame), shares + 1);
    closeAndTapThroughGifts(window);
}

// The inner folder matters: a plain remove deletes an empty directory but fails on one with
// contents. The share must then go out without an image path, still count for the bingo goal and
// bring the stardust back.
TEST_F(FriendWindowTest, AnOldPictureThatCannotGoLeavesTheTextAlone) {
    // A folder in the picture's place cannot be removed as a file.
    std::filesystem::create_directories(temp.path() / "share_image.png" / "inside");
    engine::SequenceHandle share = home().startSequence(home().seq_Share("hello", true), "share");
    step(10);
    ASSERT_TRUE(share.isDone());
    ASSERT_EQ(engine::Share::recorded().size(), 1u);
    EXPECT_TRUE(engine::Share::recorded()[0].imagePath.empty());
    EXPECT_TRUE(logged("[HomeStage] share image was not written in time"));
    EXPECT_EQ(progress().getBingoScore(BingoType::ShareGame), 1);
    EXPECT_TRUE(home().isStardustVisible());
}

TEST_F(FriendWindowTest, AShareWithoutPictureGoesOutAtOnce) {
    engine::SequenceHandle share = home().startSequence(home().seq_Share("hello", false), "share");
    // Done without a single frame stepped: with no picture to wait for, the sequence runs to its
    // end inside startSequence.
    EXPECT_TRUE(share.isDone());
    ASSERT_EQ(engine::Share::recorded().size(), 1u);
    EXPECT_EQ(engine::Share::recorded()[0].mimeType, "text/plain");
    EXPECT_EQ(progress().getBingoScore(BingoType::ShareGame), 1);
}

}  // namespace
}  // namespace tw
