/*
 * Starts the home hub's shop, draw, box and news board sequences by hand on a loaded HomeStage and
 * checks what they do to money, progress bits, bingo counts and visible objects. Time moves as the
 * tests step frames, and stepUntil mixes those steps with taps or back keys so that waiting talk
 * goes on. Results are read from the progress data, the hub's own fields and the log, which tests
 * with several cases clear between them so that an old line cannot satisfy a new check. The base
 * fixture loads the scene; one derived fixture runs numbered fruit shop events to their end, the
 * other walks through the talk window's choices.
 */
#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/game_utility_text.h"
#include "engine/platform/ads_client.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application.h"
#include "engine/storage/build_settings.h"
#include "engine/scene/scene_object.h"
#include "home/home_stage.h"
#include "screens/ui_messages.h"
#include "stage/bingo_type.h"
#include "stage/sequence_data.h"
#include "tests/integration/interaction_fixture.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_element.h"
#include "screens/ui_controller_element.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_manager_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

constexpr std::uint64_t cIntroduced = 0x800;
constexpr std::uint64_t cGiftGiven = 0x10000000;
// Four separate bits, together 0xB100000. They are kept apart from the two above because the
// rating test leaves them out on purpose.
constexpr std::uint64_t cAllHints = 0x1000000 | 0x100000 | 0x2000000 | 0x8000000;

// The hub at rest, its shops' sequences started by hand.
class HomeShopsTest : public InteractionTest {
protected:
    // The scene is loaded in the constructor, so a derived fixture's constructor already finds a
    // world at rest and can change its progress.
    HomeShopsTest() { ready("HomeStage"); }
    // The ad settings are static and would outlive this fixture, so they are reset for the test
    // that follows.
    ~HomeShopsTest() override { engine::AdsClient::reset(); }

    // Dereferenced without a check, so this may be called just while the HomeStage scene with its
    // HomeGround object is loaded.
    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    UIManagerWindow& window() { return *world()->getUIWindow(); }
    // An empty reference counts as not shown. A check that something is shown therefore fails
    // cleanly instead of dereferencing null.
    bool shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    engine::SequenceHandle run(engine::Sequence sequence) { return hub().startSequence(std::move(sequence), "test"); }
    // Presses the button through its own method, with no finger on the screen, so no touch is left
    // over that a board or panel could take as a tap to close.
    void press(const engine::Ref<UIButtonEX>& button) { button->enablePress(); }
    // Taps away from every button, read by the ball's input.
    void tapAside() { tap(engine::Vector2{5.0f, 5.0f}); }
    // Steps until done, acting every 20 frames meanwhile (to read lines).
    bool stepUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& every) {
        // maxFrames counts passes, not frames: 19 passes step one frame, then the twentieth runs
        // the action, which moves time by itself. With tapAside, which steps 4 frames, 20 passes
        // cover 23 frames. An action that never steps would use up its pass without moving time.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            if (frame % 20 == 19) every();
            else step();
        }
        // Asked once more because the last pass may have met the condition just as the limit ran
        // out.
        return done();
    }
    using InteractionTest::stepUntil;
    // Gives the index of the first entry holding the text, or the entry count when there is none.
    // A missing line thus sorts behind those present, so an order check with it on the smaller
    // side fails as it should.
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
    // The question must be open before the board is raised, or the back key below would have
    // nothing to answer by mistake.
    ASSERT_TRUE(stepUntil([&] { return window().isAsking(); }));
    step(60);
    ASSERT_TRUE(hub().mNewsButton->isActive());
    press(hub().mNewsButton);
    ASSERT_TRUE(stepUntil([&] { return shown(hub().mNoticeRoot); }));
    EXPECT_TRUE(ball()->isCharaState(CharaState::Idle)) << "the shop holds the ball, the board leaves it";
    step(40);
    backKey();
    // Ten passes are fewer than the twenty a repeated action needs, and none is given here, so the
    // single back key has to shut the board.
    ASSERT_TRUE(stepUntil([&] { return !shown(hub().mNoticeRoot); }, 10));
    // Half a hundred frames or so are not needed: 30 give a wrongly passed-on key time to show up
    // as an answer before the checks.
    step(30);
    EXPECT_TRUE(window().isAsking()) << "the menu still waits";
    EXPECT_FALSE(logged("[UIManagerWindow] answer"));
    // With the board gone the same key now reaches the question. The presses repeated in the wait
    // read the keeper's remaining lines until the visit is saved.
    backKey();
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] saved after the visit"); }, 600, [&] { backKey(); }));
    EXPECT_TRUE(logged("[UIManagerWindow] answer 2 by the back key"));
}

// A tap closes the article only; the next tap, on the headline, the board.
TEST_F(HomeShopsTest, ATapClosesTheArticleAndTheNextTheBoard) {
    [[maybe_unused]] const engine::SequenceHandle board = run(hub().seq_ShowNotice(false));
    // Here no shop is running, so the board itself freezes the ball, unlike in the test above,
    // where the ball stays Idle under the board.
    EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
    step(40);
    press(hub().mNewsButtons[0]);
    step(20);
    ASSERT_TRUE(shown(hub().mNoticeArticles[0]));
    EXPECT_FALSE(shown(hub().mNoticeHeadline));
    backKey();
    step(5);
    EXPECT_TRUE(shown(hub().mNoticeArticles[0])) << "only a tap closes an article";
    // A whole touch, down and up over 4 frames. The board has to survive all of them, so closing
    // the article must use the touch up.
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
    // Two frames are enough for the charge: 150 less the price of 100 leaves 50. The checks come
    // this early because the capsule has not opened yet, so the money and the count cannot depend
    // on it being watched.
    step(2);
    EXPECT_EQ(data.getMoney(), 50);
    EXPECT_EQ(data.getBingoScore(BingoType::GotBuddy), got + 1);
    ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] capsule opens"); }, 60));
    // Saving first means a run ended during the capsule keeps both the charge and the character.
    // If the save line were missing, lineAt would return the entry count and this would fail too.
    EXPECT_LT(lineAt("[HomeStage] saved after the draw"), lineAt("[HomeStage] capsule opens"));
    EXPECT_TRUE(logged("price 100, stardust 50"));
    // Points the camera target at the origin while the capsule is up. The last check expects the
    // buddy position again, so closing the capsule has to set it.
    hub().setCameraTarget({0.0f, 0.0f, 0.0f}, engine::identityRotation());
    // The capsule rolls some seconds before a tap can end it.
    for (int i = 0; i < 100 && !logged("[HomeStage] capsule closed"); ++i) {
        // One pass is 10 frames plus the 4 of the tap, so the loop gives up after 1400 frames at
        // most. Taps made too early are simply followed by another.
        step(10);
        tapAside();
    }
    step(3);
    EXPECT_EQ(hub().mCameraTargetPos, hub().mBuddyCameraPos);
}

// Every character owned and complete: nothing is drawn, charged or saved,
// and the bingo count grows by 99.
TEST_F(HomeShopsTest, WithNothingLeftToDrawTheKeeperSaysSoAndNothingIsCharged) {
    SequenceData& data = progress();
    for (int i = 0; i < 102; ++i) {
        CharaRecord* record = data.addNewMember(static_cast<RumbletID>(i));
        // Not every number up to 101 has to give a record; those without one are passed over.
        if (!record) continue;
        record->level = record->power = 20;
        record->skillLevel = 3;
    }
    data.gainMoney(150);
    const std::int32_t got = data.getBingoScore(BingoType::GotBuddy);
    // Cleared after the setup so that the check for the absence of a save line looks at the draw
    // alone.
    log.clear();
    const engine::SequenceHandle draw = run(hub().DrawRandom(false));
    ASSERT_TRUE(stepUntil([&] { return draw.isDone(); }, 600, [&] { backKey(); }));
    EXPECT_TRUE(logged("[UIManagerWindow] message 11021"));
    EXPECT_TRUE(logged("[UIManagerWindow] message 11022"));
    EXPECT_EQ(data.getMoney(), 150);
    EXPECT_EQ(data.getBingoScore(BingoType::GotBuddy), got + 99);
    // The short text matches the save after a draw as well as the one after a visit, so neither
    // may appear.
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
    // The last case sets the result to Finished while no ad is available. A result that is merely
    // lying there must not pay for a draw; a video has to be shown in this run.
    for (const Case& c : {Case{"finished", true, engine::AdShowResult::Finished, true},
                          Case{"skipped", true, engine::AdShowResult::Skipped, false},
                          Case{"failed", true, engine::AdShowResult::Failed, false},
                          Case{"no ad after a finished one", false, engine::AdShowResult::Finished, false}}) {
        SCOPED_TRACE(c.name);
        engine::AdsClient::setPlacementAvailable("rewardedVideo", c.available);
        engine::AdsClient::setShowResult(c.result);
        // The finished case leaves this set, so without the reset the cases that draw nothing
        // would find it true and fail.
        hub().mMovieDrawDone = false;
        log.clear();
        [[maybe_unused]] const engine::SequenceHandle draw = run(hub().DrawWithMovie());
        ASSERT_TRUE(stepUntil([&] { return draw.isDone(); }, 1200, [&] { tapAside(); }));
        EXPECT_EQ(logged("[HomeStage] drew "), c.draws);
        EXPECT_EQ(hub().mMovieDrawDone, c.draws);
        // Message 11018 is the counterpart of a draw: a case shows one or the other, never both.
        EXPECT_EQ(logged("[UIManagerWindow] message 11018"), !c.draws);
    }
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

class FruitsShopEventsTest : public HomeShopsTest {
protected:
    // One event run to its end; a tap shuts the bingo board.
    void event(int mode) {
        // Clearing here ties later log checks to the latest event, so whatever is needed from an
        // earlier event must be read before the next call.
        log.clear();
        // Started through the hub because the local handle is itself named run and hides the
        // fixture's method of that name.
        const engine::SequenceHandle run = hub().startSequence(hub().seq_FruitsShop(mode), "test");
        // A failure here leaves just this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(stepUntil([&] { return run.isDone(); }, 300, [&] { tapAside(); }));
    }
    // Reads the whole number right after the prefix in the first entry that holds it, and ignores
    // the text behind it. Without such an entry it gives -1, so callers must rule that value out
    // before comparing two results.
    int loggedNumber(std::string_view prefix) const {
        const std::size_t line = lineAt(prefix);
        if (line >= log.entries().size()) return -1;
        const std::string& text = log.entries()[line].message;
        return std::stoi(text.substr(text.find(prefix) + prefix.size()));
    }
};

TEST_F(FruitsShopEventsTest, PlantingNeedsAStarDropAndAFreeSlot) {
    struct Case {
        const char* name;
        FruitKind tree1, tree2;
        int stardrops;
        FruitKind planted1, planted2;
        int stardropsAfter;
    };
    // Planting takes the first free slot and one star drop. In the second row tree 1 keeps its
    // Apple, tree 2 gets the Pear and 2 star drops become 1; with both slots taken, the 2 stay.
    const Case cases[] = {
        {"tree 1 free", FruitKind::Invalid, FruitKind::Invalid, 1, FruitKind::Pear, FruitKind::Invalid, 0},
        {"tree 1 grows", FruitKind::Apple, FruitKind::Invalid, 2, FruitKind::Apple, FruitKind::Pear, 1},
        {"both grow", FruitKind::Apple, FruitKind::Star, 2, FruitKind::Apple, FruitKind::Star, 2},
        {"no star drop", FruitKind::Invalid, FruitKind::Invalid, 0, FruitKind::Invalid, FruitKind::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceData& data = progress();
        data.setTreeType(1, c.tree1);
        data.setTreeType(2, c.tree2);
        data.mStardrop = c.stardrops;
        // An earlier case that planted has set this bit, and the check below must see whether this
        // event sets it.
        data.mProgress &= ~std::uint64_t{0x2000};
        event(12);
        EXPECT_EQ(data.getTreeType(1), c.planted1);
        EXPECT_EQ(data.getTreeType(2), c.planted2);
        EXPECT_EQ(data.getStardrop(), c.stardropsAfter);
        // The spent star drop tells whether planting happened: 2 to 1 means yes, 2 to 2 means no.
        // The bit, the reminder and the refusal line must all agree with it.
        const bool planted = c.stardropsAfter != c.stardrops;
        EXPECT_EQ(data.isProgress(0x2000), planted);
        EXPECT_EQ(logged("[HomeStage] reminder in 10800 s"), planted);
        EXPECT_EQ(logged("nothing planted"), !planted);
    }
}

// The harvest pays the price the keeper just named; an empty slot pays
// nothing and changes nothing.
TEST_F(FruitsShopEventsTest, AHarvestPaysThePriceJustShown) {
    SequenceData& data = progress();
    data.setTreeType(1, FruitKind::Cherry);
    // Planted 20000 seconds ago, which is longer than the 10800 seconds of the reminder set at
    // planting.
    data.setTreePlantTime(1, GameUtility::getNowSeconds() - 20000.0);
    event(40);
    const int price = loggedNumber("[HomeStage] tree 1 would pay ");
    // Also rejects the -1 of a missing line, which would otherwise equal the -1 of a missing
    // harvest line below.
    EXPECT_GE(price, 5);
    EXPECT_NE(UIMessages::getTextExpanded(12015).find("<color=#FF6400>" + std::to_string(price) + "</color>"),
              std::string::npos);
    // Both values are read after the price was named and before the harvest, so the differences
    // below belong to event 41 alone.
    const std::int32_t money = data.getMoney();
    const std::int32_t harvests = data.getBingoScore(BingoType::HarvestFruits);
    event(41);
    EXPECT_EQ(loggedNumber("[HomeStage] tree 1 harvested for "), price);
    EXPECT_EQ(data.getMoney(), money + price);
    EXPECT_EQ(data.getBingoScore(BingoType::HarvestFruits), harvests + 1);

    data.setTreeType(2, FruitKind::Invalid);
    event(45);
    EXPECT_TRUE(logged("[HomeStage] tree 2 is empty: nothing harvested"));
    EXPECT_EQ(data.getBingoScore(BingoType::HarvestFruits), harvests + 1);
}

TEST_F(FruitsShopEventsTest, TheIsleBitsAchievementsAndUnknownModes) {
    SequenceData& data = progress();
    event(2);
    EXPECT_TRUE(data.isProgress(0x1000));

    event(50);
    EXPECT_TRUE(data.isProgress(0x40000));
    EXPECT_TRUE(hub().mShopButtons[4]->isActive());
    EXPECT_FALSE(hub().mIsleBarricade->isActive());
    for (int i = 0; i < 4; ++i) {
        // The first four buttons are spread 120 apart, at -240, -120, 0 and 120, once the fifth is
        // active.
        EXPECT_EQ(hub().mShopButtons[std::size_t(i)]->transform().localPosition().x, -240.0f + 120.0f * float(i)) << i;
    }

    (*data.mAchieveScore)[1] = 10;  // class 0's goal met
    const std::int32_t money = data.getMoney();
    event(60);
    EXPECT_EQ(data.getMoney(), money + 50);
    EXPECT_EQ(data.getAchieveClass(1), 1);
    // The score is still 10, but the class has moved on to 1, so the same goal is not paid twice.
    event(60);
    EXPECT_EQ(data.getMoney(), money + 50) << "one class per event";
    EXPECT_TRUE(logged("[HomeStage] achievements pay 0"));

    // Taken after the events above, as the modes below must leave both the bits and the money as
    // they are. The helper also requires those modes to end by themselves.
    const std::uint64_t bits = data.mProgress;
    for (int mode : {3, 20, 42}) {
        event(mode);
        EXPECT_EQ(data.mProgress, bits) << mode;
        EXPECT_EQ(data.getMoney(), money + 50) << mode;
    }
    event(1);
    EXPECT_FALSE(hub().mFruitsFirstTalk) << "the bingo check ends the first talk";
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// The decoration before the character before the item; characters at one
// size; only the box asked for opens, and only a touch begun after the
// panel is up closes it.
TEST_F(HomeShopsTest, ABoxShowsTheOneThingItHoldsAndClosesAtANewTouch) {
    struct Case {
        const char* name;
        bool halloween;
        ItemID item;
        DecorID decor;
        RumbletID chara;
        const char* shown;
    };
    // The first row names a character as well as a decoration, and the decoration has to win. The
    // last row passes nothing and must still open a box and close like the others.
    const Case cases[] = {
        {"decoration first", true, ItemID::Invalid, DecorID::Hat_Helmet, RumbletID::Gao, "opens: Helmet"},
        {"a character", false, ItemID::Invalid, DecorID::Invalid, RumbletID::Gao, "opens: Gao"},
        {"an item", false, ItemID::PowerDrink, DecorID::Invalid, RumbletID::Invalid, "opens: Power Drink"},
        {"nothing at all", false, ItemID::Invalid, DecorID::Invalid, RumbletID::Invalid, "opens: nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Ref<UIController> asked = c.halloween ? hub().mHalloweenBoxAnim : hub().mTreasureBoxAnim;
        const engine::Ref<UIController> other = c.halloween ? hub().mTreasureBoxAnim : hub().mHalloweenBoxAnim;
        // Switched off beforehand, so finding it active later can only come from the sequence
        // opening the wrong box.
        other->setActive(false);
        log.clear();
        const engine::SequenceHandle box =
            hub().startSequence(hub().seq_GainItemFromBox(c.halloween, c.item, c.decor, c.chara), "test");
        play({{0, "down 1 5 5"}});  // held from before the panel
        ASSERT_TRUE(stepUntil([&] { return logged("[HomeStage] TreasureBox"); }, 120));
        EXPECT_TRUE(logged(c.shown));
        EXPECT_TRUE(asked->sceneObject().activeSelf());
        EXPECT_FALSE(other->sceneObject().activeSelf());
        EXPECT_EQ(hub().mItemGetName->mChild->getRect()->sizeDelta().x,
                  UICharaSelect::GetNameWidthS(hub().mItemGetName->getTextWidth()));
        // Keyed on the missing decoration too: the first case carries a character but shows the
        // helmet, whose icon size is not fixed here.
        if (c.chara != RumbletID::Invalid && c.decor == DecorID::Invalid) {
            EXPECT_EQ(hub().mItemGetIcon->getRect()->sizeDelta(), engine::Vector2(128.0f, 128.0f));
        }
        step(20);
        EXPECT_FALSE(box.isDone()) << "the held touch does not close it";
        // The lift comes from a new script that replaces the one that put the finger down. It ends
        // the old touch, so the tap after it counts as new.
        play({{0, "up 1"}});
        step(2);
        tapAside();
        step();
        EXPECT_TRUE(box.isDone());
        EXPECT_FALSE(asked->sceneObject().activeSelf());
        EXPECT_FALSE(hub().mItemGetPanel->sceneObject().activeSelf());
    }
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

class HourlyDrawTest : public HomeShopsTest {
protected:
    // Runs after the base constructor has brought the hub to rest, and the visit starts later, so
    // the shop sees these bits from its first line.
    HourlyDrawTest() { progress().setProgress(cIntroduced | cGiftGiven | cAllHints); }
    // The talk window's choice buttons by their place; the lowest, 02,
    // is the first answer.
    void choose(int place) {
        // The spelling has to match the object's name in the scene. Place 2, for instance, looks
        // up Choise02.
        engine::Transform* button = world()->getUIWindow()->transform().find("Choise0" + std::to_string(place));
        ASSERT_NE(button, nullptr);
        button->sceneObject().getComponent<UIButtonEX>()->enablePress();
    }
    // Into the draw menu and its hourly answer; lines are read with the back
    // key, the capsule with a tap.
    void askHourlyDraw() {
        visit = run(hub().seq_BuddyShop(-1));
        ASSERT_TRUE(stepUntil([&] { return logged("[UIManagerWindow] choices: 11011"); }));
        step(5);
        choose(2);
        ASSERT_TRUE(stepUntil([&] { return logged("[UIManagerWindow] choices: 11016"); }));
        step(5);
        choose(1);
        step(20);
    }
    // The log is not cleared between calls, so this returns at once if the line has already come.
    // For the same reason the capsule branch suits a single capsule per log: after its closing
    // line, taps stop and the back key takes over.
    void readOn(std::string_view until) {
        ASSERT_TRUE(stepUntil([&] { return logged(until); }, 1200, [&] {
            if (logged("[HomeStage] capsule opens") && !logged("[HomeStage] capsule closed")) tapAside();
            else if (window().isTalking()) backKey();
            else step();
        }));
    }
    // Kept as a member so that a test can still ask whether the visit is over after the helper
    // that started it has returned.
    engine::SequenceHandle visit;
};

TEST_F(HourlyDrawTest, WithinThePauseTheMinutesLeftAndNoDraw) {
    const double now = GameUtility::getNowSeconds();
    // 1200 of the 3600 seconds have passed, which leaves 2400 seconds, the 40 minutes expected in
    // the log and in the message.
    progress().setHowTimer(now - 1200.0);
    // Shown on purpose first, so that the check below proves the visit has hidden it.
    hub().mVideoMark->setVisible(true);
    askHourlyDraw();
    readOn("[UIManagerWindow] message 11017");
    EXPECT_TRUE(logged("[HomeStage] hourly draw in 40 min"));
    EXPECT_NE(UIMessages::getTextExpanded(11017).find("40"), std::string::npos);
    readOn("[UIManagerWindow] message 11020");
    EXPECT_FALSE(hub().mVideoMark->isActive());
    EXPECT_FALSE(logged("[HomeStage] drew "));
    // A refused draw must not restart the pause, or asking early would push the next draw back.
    EXPECT_EQ(progress().getHowTimer(), now - 1200.0);
}

TEST_F(HourlyDrawTest, AfterThePauseADrawTheTimerAReminderAndTheBonus) {
    const double now = GameUtility::getNowSeconds();
    // Exactly the full pause of 3600 seconds, the earliest moment at which the draw is due.
    progress().setHowTimer(now - 3600.0);
    const std::int32_t moondust = progress().getMoondust();
    askHourlyDraw();
    readOn("[UIManagerWindow] message 11020");
    EXPECT_TRUE(logged("[HomeStage] drew "));
    EXPECT_TRUE(logged("price 0"));
    EXPECT_TRUE(logged("[HomeStage] bonus moondust 1"));
    EXPECT_TRUE(logged("[HomeStage] reminder in 3600 s"));
    EXPECT_TRUE(logged("[UIManagerWindow] message 11057"));
    EXPECT_EQ(progress().getMoondust(), moondust + 1);
    // The timer restarts at the draw, some frames after now was read, so it may be later but not
    // earlier.
    EXPECT_GE(progress().getHowTimer(), now);
    EXPECT_TRUE(hub().mMovieDrawDone);
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// The rating request comes once after the first tree; only its first answer
// opens the store page.
TEST_F(HourlyDrawTest, TheRatingRequestOpensTheStoreOnItsFirstAnswerOnly) {
    for (const bool rate : {true, false}) {
        SCOPED_TRACE(rate);
        // Drops the addresses opened in the first pass; the second pass expects an empty list.
        engine::Application::reset();
        // Assigned whole, which also clears the 0x20000 set by the first pass. With that bit left
        // in, the request would not come a second time.
        progress().mProgress = cIntroduced | 0x2000;
        log.clear();
        visit = run(hub().seq_BuddyShop(-1));
        ASSERT_TRUE(stepUntil([&] { return logged("[UIManagerWindow] choices: 11033"); }, 1200, [&] {
            if (window().isTalking()) backKey();
            else step();
        }));
        step(5);
        if (rate) {
            choose(1);
        } else {
            backKey();
        }
        readOn("[UIManagerWindow] choices: 11011");
        // Set after either answer, so declining also counts as having been asked.
        EXPECT_TRUE(progress().isProgress(0x20000));
        EXPECT_EQ(logged("[UIManagerWindow] message 11034"), rate);
        const std::vector<std::string> urls = engine::Application::openedURLs();
        EXPECT_EQ(urls, rate ? std::vector<std::string>{"market://details?id=" +
                                                        engine::BuildSettings::current().applicationId}
                             : std::vector<std::string>{});
        EXPECT_TRUE(logged("[UIManagerWindow] message 11020")) << "after the request the menu asks again";
        // Leaves the menu so that this visit ends before the next pass starts another on the same
        // hub.
        backKey();
        ASSERT_TRUE(stepUntil([&] { return visit.isDone(); }, 600, [&] { backKey(); }));
    }
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// Offline, the first visit stops after the keeper says so and saves
// nothing, so the next visit starts the introduction again.
TEST_F(HomeShopsTest, OfflineTheIntroductionStopsAndComesAgain) {
    engine::AppInfo::setInternetReachability(engine::NetworkReachability::NotReachable);
    // Progress is left alone between the passes: the second must begin at message 11000 again
    // purely because the first stored nothing.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        log.clear();
        const engine::SequenceHandle shop = run(hub().seq_BuddyShop(-1));
        ASSERT_TRUE(stepUntil([&] { return shop.isDone(); }, 1200, [&] {
            if (window().isTalking()) backKey();
            else step();
        }));
        EXPECT_TRUE(logged("[UIManagerWindow] message 11000"));
        EXPECT_TRUE(logged("[UIManagerWindow] message 11090"));
        EXPECT_TRUE(logged("[UIManagerWindow] message 11091"));
        // Message 11003 belongs to the part of the introduction that is not reached offline.
        EXPECT_FALSE(logged("[UIManagerWindow] message 11003"));
        EXPECT_FALSE(logged("[HomeStage] saved"));
        EXPECT_FALSE(logged("[HomeStage] drew "));
        EXPECT_FALSE(progress().isProgress(cIntroduced));
    }
}

}  // namespace
}  // namespace tw::testing
