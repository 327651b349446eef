/*
 * Drives the party window by touch: members are dragged between slots, from the collection grid
 * and onto drinks, and the results are read from SequenceData and the active window parts. The
 * fixture opens the window by entering the circle and waits until it has grown, since the
 * positions used for touches are taken from the live layout. Tests that drag a collection card
 * first let the grid slide to page 0, or a card would not yet lie where it is expected.
 */
#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "engine/storage/build_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "tests/support/loopback_server.h"
#include "core/chara_card.h"
#include "core/touch_input.h"
#include "screens/ui_controller_element.h"
#include "stage/sequence_data.h"
#include "tests/integration/members_hub_fixture.h"
#include "ui/ui_button_ex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <string>
#include <vector>

namespace tw {
namespace {

// The party window of the authored hub, opened by a visit of the circle, on
// a new player's party: Pip, Usa and Tora in slots 0 to 2.
class PartyWindowTest : public testing::MembersHubTest {
protected:
    PartyWindowTest() {
        ready("HomeStage");
        home().enterShop(HomeAreaKind::Circle, *ball(), -1);
        // Waits for the log line and not a fixed time, and gives up after 200 frames.
        EXPECT_TRUE(stepUntil([this] { return logged("[HomeStage] party window open"); }, 200));
        step(30);  // the window has grown to its size
    }
    engine::Vector2 slot(int s) { return homeAt("PartySelect/Party/Member0" + std::to_string(s)); }
    engine::Vector2 card(int c) { return homeAt("PartySelect/CharaBG/Chara0" + std::to_string(c)); }
    // Centred window units to pixels, measured on the slots (0, 330) and (120, 330).
    engine::Vector2 px(float x, float y) {
        // Slots 2 and 3 lie 120 units apart, so their distance in pixels divided by 120 gives the
        // pixels per unit. px(-120, 420) is then one slot to the left of slot 2 and 90 units above
        // the row.
        const float scale = (slot(3).x - slot(2).x) / 120.0f;
        return slot(2) + scale * engine::Vector2(x, y - 330.0f);
    }
    // Down on `from`, a few moves to `to`, up there.
    void drag(engine::Vector2 from, engine::Vector2 to) {
        std::vector<Event> events{{0, "down 1 " + xy(from)}};
        // Moves at frames 2, 4, 6 and 8 cover a quarter of the way each, so the window sees a drag
        // and not a jump.
        for (int i = 1; i <= 4; ++i) events.push_back({2 * i, "move 1 " + xy(from + (to - from) * (float(i) / 4.0f))});
        events.push_back({10, "up 1"});
        play(events);
        // Steps past the release at frame 10, so the drop has been handled when drag returns.
        step(13);
    }
    RumbletID member(int s) { return progress().getMemberID(s); }
    // NAN for a missing card makes a following EXPECT_NEAR fail, where 0 could pass for a card in
    // place.
    float cardX(int c) { return home().mCollectionCards[std::size_t(c)] ? homePart("PartySelect/CharaBG/Chara0" + std::to_string(c)).getComponent<UIButtonEX>()->getPos().x : NAN; }
    bool active(std::string_view path) { return homePart(path).activeSelf(); }
};

TEST_F(PartyWindowTest, TheGridSlidesToPageZeroThenCoastsAndSettlesOnAPage) {
    // Four seconds for the grid to slide in and come to rest on page 0.
    step(240);
    EXPECT_NEAR(cardX(2), 0.0f, 0.5f);
    EXPECT_EQ(home().mCollectionCards[0]->getShownChara(), RumbletID::Pip);
    EXPECT_EQ(home().mCollectionCards[5]->getShownChara(), RumbletID::Tora);
    EXPECT_EQ(home().mCollectionCards[1]->getShownChara(), RumbletID::Invalid) << "not owned: an empty card";
    // A quick swipe to the left across the grid, released while moving.
    play({{0, "down 1 " + xy(px(200, -160))}, {2, "move 1 " + xy(px(120, -160))}, {4, "move 1 " + xy(px(20, -160))},
          {6, "move 1 " + xy(px(-100, -160))}, {7, "up 1"}});
    step(8);
    // Shortly after the release the grid is away from its resting place; the long wait below lets
    // it coast and settle.
    EXPECT_GT(std::abs(cardX(2)), 1.0f);
    step(600);
    // Pages are 700 units apart. std::remainder measures to the nearest multiple, so 699.5 gives
    // -0.5 and passes, where fmod would give 699.5.
    EXPECT_NEAR(std::remainder(cardX(2), 700.0f), 0.0f, 1.0f) << "settled on a page";
    const RumbletID shown = home().mCollectionCards[0]->getShownChara();
    // How far the swipe coasts is not fixed here, so card 0 may show one of several values.
    EXPECT_TRUE(shown == RumbletID::Invalid || shown == RumbletID::Max || shown == RumbletID::Pip);
    EXPECT_NE(home().mCollectionCards[2]->getShownChara(), RumbletID(2)) << "left page 0";
}

TEST_F(PartyWindowTest, DraggingMembersMovesSwapsAndRemovesThemWithTheirDecorations) {
    (*progress().mDecorations)[2] = DecorID::Hat_Academy;
    // Slot 3 is empty, so this is a plain move; the next drag ends on an occupied slot and swaps
    // the two.
    drag(slot(2), slot(3));
    EXPECT_EQ(member(3), RumbletID::Tora);
    EXPECT_EQ(member(2), RumbletID::Invalid);
    EXPECT_EQ(progress().getDecorID(3), DecorID::Hat_Academy) << "the decoration goes with its member";
    EXPECT_EQ(progress().getDecorID(2), DecorID::Invalid);

    // Before this drag Usa is in slot 1 and Tora, with the hat, in slot 3. Afterwards they have
    // changed places and the hat is in slot 1.
    drag(slot(1), slot(3));
    EXPECT_EQ(member(1), RumbletID::Tora);
    EXPECT_EQ(member(3), RumbletID::Usa);
    EXPECT_EQ(progress().getDecorID(1), DecorID::Hat_Academy);

    // Let go between the edges, it goes back; above the row it leaves.
    drag(slot(1), px(-120, 200));
    EXPECT_EQ(member(1), RumbletID::Tora);
    drag(slot(1), px(-120, 420));
    EXPECT_EQ(member(1), RumbletID::Invalid);
    EXPECT_EQ(progress().getDecorID(1), DecorID::Hat_Academy) << "the decoration stays on the slot";
}

TEST_F(PartyWindowTest, ACollectionCardOfAMemberMovesItInsteadOfDoublingIt) {
    step(240);
    // The party goes from Pip, Usa, Tora to Tora, Usa, Pip: Pip already stood in slot 0, so the
    // member of slot 2 takes that place.
    drag(card(0), slot(2));  // Pip, who leads the party
    EXPECT_EQ(member(2), RumbletID::Pip);
    EXPECT_EQ(member(0), RumbletID::Tora);
    EXPECT_TRUE(active("PartySelect/CharaBG/Chara00")) << "the card is back";
    // An empty card carries no member, so dropping it leaves the slot as it was.
    drag(card(1), slot(4));  // nobody owned there
    EXPECT_EQ(member(4), RumbletID::Invalid);
    // Slot 3 is empty, so nobody comes back in exchange and slot 0 is left without a member.
    drag(card(5), slot(3));  // Tora, on the row below
    EXPECT_EQ(member(3), RumbletID::Tora);
    EXPECT_EQ(member(0), RumbletID::Invalid) << "moved from the slot it stood in";
}

TEST_F(PartyWindowTest, AStillHoldOpensTheInfoBox) {
    play({{0, "down 1 " + xy(slot(1))}, {20, "up 1"}});
    // The finger is still down after 15 frames. The 8 frames below pass the release at frame 20,
    // which closes the box.
    step(15);
    EXPECT_TRUE(active("PartySelect/Info"));
    EXPECT_TRUE(logged("[HomeStage] party info: Usa"));
    step(8);
    EXPECT_FALSE(active("PartySelect/Info"));
    EXPECT_EQ(member(1), RumbletID::Usa);
}

TEST_F(PartyWindowTest, OkAndTryOnlyWithAMemberAndTryGoesToPractise) {
    // Lifts each member straight up out of its slot: slots 0, 1 and 2 lie at x -240, -120 and 0,
    // and y 450 is 120 units above the row.
    for (int s = 0; s < 3; ++s) drag(slot(s), px(-240.0f + 120.0f * float(s), 450));
    EXPECT_FALSE(active("PartySelect/OKButton"));
    EXPECT_FALSE(active("PartySelect/TryButton"));
    backKey();
    step(2);
    // This text also begins the line logged by the try button, so it rules out both ways of
    // leaving.
    EXPECT_FALSE(logged("[HomeStage] party chosen")) << "an empty party cannot be left";
    step(240);
    drag(card(0), slot(4));
    EXPECT_EQ(member(4), RumbletID::Pip);
    EXPECT_TRUE(active("PartySelect/OKButton"));
    tap(homeAt("PartySelect/TryButton"));
    EXPECT_TRUE(logged("[HomeStage] party chosen to try"));
    EXPECT_TRUE(home().mCircleToPractice);
}

TEST_F(PartyWindowTest, DrinksShowTheirCountsAndChangeTheOwnedRecordAndItsPartyCopy) {
    SequenceData& data = progress();
    data.mPowerDrink = 150;
    data.mSkillDrink = 0;
    data.mSkillDownDrink = 1;
    // The counts were written straight into the data, so the buttons have to be told to read them
    // again.
    home().updateDrinkButtons();
    EXPECT_TRUE(active("PartySelect/PowerDrink"));
    EXPECT_FALSE(active("PartySelect/SkillDrink")) << "none left: no button";
    // The label stops at 99 while the real count stays 150, as the 149 after one drink shows.
    EXPECT_EQ(homePart("PartySelect/PowerDrink").getComponent<UIButtonEX>()->getSubText()->text(), "x99");
    EXPECT_EQ(homePart("PartySelect/SkillDownDrink").getComponent<UIButtonEX>()->getSubText()->text(), "x1");

    // A reference to the owned record. The party holds its own copy, and a drink has to change
    // both.
    CharaRecord& usa = *data.getOwned(RumbletID::Usa);
    const int power = usa.power;
    sounds();
    drag(slot(1), homeAt("PartySelect/PowerDrink"));
    EXPECT_EQ(usa.power, power + 1);
    EXPECT_EQ(data.getMember(1)->power, power + 1) << "the party copy follows its record";
    EXPECT_EQ(data.getPowerDrink(), 149);
    EXPECT_EQ(played(sounds(), "Skill"), 1);
    step(60);  // the message has typed itself out
    // The tap dismisses the message, so that the next drag reaches the window.
    tap(engine::Vector2(540, 960));
    EXPECT_EQ(member(1), RumbletID::Usa) << "a member stays in its slot";

    // At the maximum the drink is refused with a beep, and neither the power nor the count
    // changes.
    usa.power = CharaRecord::cPowerMax;
    drag(slot(1), homeAt("PartySelect/PowerDrink"));
    EXPECT_EQ(played(sounds(), "Beep"), 1);
    EXPECT_EQ(usa.power, CharaRecord::cPowerMax);
    EXPECT_EQ(data.getPowerDrink(), 149) << "a refused drink is not spent";

    // The last skill-down drink hides its button once given.
    usa.skillLevel = 2;
    drag(slot(1), homeAt("PartySelect/SkillDownDrink"));
    EXPECT_EQ(usa.skillLevel, 1);
    // The count went from 1 to 0, and the button is hidden without a call to updateDrinkButtons
    // from the test.
    EXPECT_FALSE(active("PartySelect/SkillDownDrink"));
}

// A gift that joins an empty slot while the window is open is drawn there
// once the friend window closes.
TEST_F(PartyWindowTest, AfterTheFriendWindowAGiftShowsInItsSlot) {
    engine::testing::LoopbackServer server;
    server.script("/pipw/intro/issue", {.body = R"({"code":"AB12","count":"1"})", .contentType = "application/json"});
    engine::BuildSettings build = engine::BuildSettings::current();
    build.serverUrl = server.url("");
    // Set after the party window opened but before the friend button is tapped, which is early
    // enough because the friend window makes the request.
    engine::BuildSettings::setCurrent(std::move(build));
    tap(homeAt("FriendButton"));
    EXPECT_TRUE(logged("[HomeStage] friend code window open"));
    ASSERT_TRUE(stepUntilWorkEnds([this] { return home().mFriendCodeIssued; }));
    backKey();
    // The gift's capsule rolls some seconds before a tap can end it.
    for (int i = 0; i < 100 && !active("FriendButton"); ++i) {
        step(10);
        tap(engine::Vector2(540, 960));
    }
    step(3);
    EXPECT_TRUE(logged("[HomeStage] friend code window closed"));
    // Slots 0 to 2 are taken, so the gift lands in slot 3, the first empty one.
    EXPECT_EQ(member(3), RumbletID::Kero_Buriki);
    EXPECT_EQ(homePart("PartySelect/Party/Member03/Chara").getComponent<engine::Image>()->color(), engine::Color::white());
    EXPECT_TRUE(active("FriendButton"));
    EXPECT_TRUE(active("PartySelect/OKButton"));
}

}  // namespace
}  // namespace tw
