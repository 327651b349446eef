#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/platform/ads_client.h"
#include "engine/scene/scene_object.h"
#include "home/home_stage.h"
#include "screens/ui_messages.h"
#include "stage/bingo_type.h"
#include "stage/sequence_data.h"
#include "tests/integration/interaction_fixture.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tw::testing {
namespace {

constexpr std::uint64_t cIntroduced = 0x800;
constexpr std::uint64_t cGiftGiven = 0x10000000;
constexpr std::uint64_t cAllHints = 0x1000000 | 0x100000 | 0x2000000 | 0x8000000;

// The hub at rest, its shops' sequences started by hand.
class HomeShopsTest : public InteractionTest {
protected:
    HomeShopsTest() { ready("HomeStage"); }
    ~HomeShopsTest() override { engine::AdsClient::reset(); }

    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    UIManagerWindow& window() { return *world()->getUIWindow(); }
    bool shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    engine::SequenceHandle run(engine::Sequence sequence) { return hub().startSequence(std::move(sequence), "test"); }
    void press(const engine::Ref<UIButtonEX>& button) { button->enablePress(); }
    // Taps away from every button, read by the ball's input.
    void tapAside() { tap(engine::Vector2{5.0f, 5.0f}); }
    // Steps until done, acting every 20 frames meanwhile (to read lines).
    bool stepUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& every) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            if (frame % 20 == 19) every();
            else step();
        }
        return done();
    }
    using InteractionTest::stepUntil;
    std::size_t lineAt(std::string_view text) const {
        const auto& entries = log.entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].message.find(text) != std::string::npos) return i;
        }
        return entries.size();
    }
};

// The back key that shuts the board over the shop's open question must not
// also answer it and end the visit.
TEST_F(HomeShopsTest, TheBackKeyShutsTheNewsBoardOverTheMenuWithoutAnsweringIt) {
    progress().setProgress(cIntroduced | cGiftGiven | cAllHints);
    hub().mLatestVersion = 0;
    [[maybe_unused]] const engine::SequenceHandle visit = run(hub().seq_BuddyShop(-1));
    ASSERT_TRUE(stepUntil([&] { return window().isAsking(); }));
    step(60);
    ASSERT_TRUE(hub().mNewsButton->isActive());
    press(hub().mNewsButton);
    ASSERT_TRUE(stepUntil([&] { return shown(hub().mNoticeRoot); }));
    EXPECT_TRUE(ball()->isCharaState(CharaState::Idle)) << "the shop holds the ball, the board leaves it";
    step(40);
    backKey();
    ASSERT_TRUE(stepUntil([&] { return !shown(hub().mNoticeRoot); }, 10));
    step(30);
    EXPECT_TRUE(window().isAsking()) << "the menu still waits";
    EXPECT_FALSE(logged("[UIManagerWindow] answer"));
    backKey();
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] saved after the visit"); }, 600, [&] { backKey(); }));
    EXPECT_TRUE(logged("[UIManagerWindow] answer 2 by the back key"));
}

// A tap closes the article only; the next tap, on the headline, the board.
TEST_F(HomeShopsTest, ATapClosesTheArticleAndTheNextTheBoard) {
    [[maybe_unused]] const engine::SequenceHandle board = run(hub().seq_ShowNotice(false));
    EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
    step(40);
    press(hub().mNewsButtons[0]);
    step(20);
    ASSERT_TRUE(shown(hub().mNoticeArticles[0]));
    EXPECT_FALSE(shown(hub().mNoticeHeadline));
    backKey();
    step(5);
    EXPECT_TRUE(shown(hub().mNoticeArticles[0])) << "only a tap closes an article";
    tapAside();
    EXPECT_FALSE(shown(hub().mNoticeArticles[0]));
    EXPECT_TRUE(shown(hub().mNoticeHeadline));
    EXPECT_TRUE(shown(hub().mNoticeRoot)) << "the same tap does not close the board";
    step(10);
    tapAside();
    step();
    EXPECT_FALSE(shown(hub().mNoticeRoot));
    EXPECT_TRUE(ball()->isCharaState(CharaState::Idle));
}

TEST_F(HomeShopsTest, APaidDrawChargesGivesAndSavesBeforeTheCapsule) {
    SequenceData& data = progress();
    data.gainMoney(150);
    const std::int32_t got = data.getBingoScore(BingoType::GotBuddy);
    [[maybe_unused]] const engine::SequenceHandle draw = run(hub().DrawRandom(false));
    step(2);
    EXPECT_EQ(data.getMoney(), 50);
    EXPECT_EQ(data.getBingoScore(BingoType::GotBuddy), got + 1);
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] capsule opens"); }, 60));
    EXPECT_LT(lineAt("[HomeStage] saved after the draw"), lineAt("[HomeStage] capsule opens"));
    EXPECT_TRUE(logged("price 100, stardust 50"));
    hub().setCameraTarget({0.0f, 0.0f, 0.0f}, engine::identityRotation());
    step(5);
    tapAside();
    step(3);
    EXPECT_EQ(hub().mCameraTargetPos, hub().mBuddyCameraPos);
}

// Every character owned and complete: nothing is drawn, charged or saved,
// and the bingo count grows by 99.
TEST_F(HomeShopsTest, WithNothingLeftToDrawTheKeeperSaysSoAndNothingIsCharged) {
    SequenceData& data = progress();
    for (int i = 0; i < 102; ++i) {
        CharaRecord* record = data.addNewMember(static_cast<RumbletID>(i));
        if (!record) continue;
        record->level = record->power = 20;
        record->skillLevel = 3;
    }
    data.gainMoney(150);
    const std::int32_t got = data.getBingoScore(BingoType::GotBuddy);
    log.clear();
    const engine::SequenceHandle draw = run(hub().DrawRandom(false));
    ASSERT_TRUE(stepUntil([&] { return draw.isDone(); }, 600, [&] { backKey(); }));
    EXPECT_TRUE(logged("[UIManagerWindow] message 11021"));
    EXPECT_TRUE(logged("[UIManagerWindow] message 11022"));
    EXPECT_EQ(data.getMoney(), 150);
    EXPECT_EQ(data.getBingoScore(BingoType::GotBuddy), got + 99);
    EXPECT_FALSE(logged("[HomeStage] saved"));
}

// Only a video watched to its end in this run pays a draw.
TEST_F(HomeShopsTest, AVideoDrawNeedsThisRunsVideoWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool available;
        engine::AdShowResult result;
        bool draws;
    };
    for (const Case& c : {Case{"finished", true, engine::AdShowResult::Finished, true},
                          Case{"skipped", true, engine::AdShowResult::Skipped, false},
                          Case{"failed", true, engine::AdShowResult::Failed, false},
                          Case{"no ad after a finished one", false, engine::AdShowResult::Finished, false}}) {
        SCOPED_TRACE(c.name);
        engine::AdsClient::setPlacementAvailable("rewardedVideo", c.available);
        engine::AdsClient::setShowResult(c.result);
        hub().mMovieDrawDone = false;
        log.clear();
        [[maybe_unused]] const engine::SequenceHandle draw = run(hub().DrawWithMovie());
        ASSERT_TRUE(stepUntil([&] { return draw.isDone(); }, 1200, [&] { tapAside(); }));
        EXPECT_EQ(logged("[HomeStage] drew "), c.draws);
        EXPECT_EQ(hub().mMovieDrawDone, c.draws);
        EXPECT_EQ(logged("[UIManagerWindow] message 11018"), !c.draws);
    }
}

}  // namespace
}  // namespace tw::testing
