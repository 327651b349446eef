/*
 * Checks the arithmetic behind the party screens by calling the rule functions directly, with no
 * world or scene booted. Grid cases ask where a card stands at a given scroll, or pass each Scroll
 * that step() returns into the next call, so a run of frames is a plain loop. The drink case sends
 * one record through several calls, so their order matters. Limits are mostly probed on both
 * sides, the last value inside and the first one outside.
 */
#include "ball/chara_record.h"
#include "home/drink_rules.h"
#include "home/friend_rewards.h"
#include "home/party_drop.h"
#include "home/party_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

TEST(PartyGrid, CardsWrapInsideTheBandAndShowTheirPage) {
    // The band is 700 wide, one page of scroll, and half open: -350 belongs to it and 350 does
    // not, so a card on the edge has just one place.
    for (float scroll : {0.0f, 348.0f, 699.0f, 3500.0f, 7000.0f}) {
        for (int card = 0; card < PartyGrid::cCards; ++card) {
            const float x = PartyGrid::cardX(card, scroll);
            EXPECT_GE(x, -350.0f);
            EXPECT_LT(x, 350.0f);
        }
    }
    // Page 0: card i shows id i, the middle column at the centre.
    for (int card = 0; card < 10; ++card) EXPECT_EQ(PartyGrid::cardChara(card, 0.0f), card);
    EXPECT_FLOAT_EQ(PartyGrid::cardX(2, 0.0f), 0.0f);
    // Columns stand 111 apart, so card 0 is two steps left of the centre: -2 * 111 = -222.
    EXPECT_FLOAT_EQ(PartyGrid::cardX(0, 0.0f), -222.0f);
    // Page 10 holds 100 and 101, then ids past the end.
    EXPECT_EQ(PartyGrid::cardChara(0, 7000.0f), 100);
    EXPECT_EQ(PartyGrid::cardChara(1, 7000.0f), 101);
    EXPECT_GT(PartyGrid::cardChara(2, 7000.0f), PartyGrid::cLastChara);
    // Half way between pages each card shows whichever page it is nearer.
    EXPECT_EQ(PartyGrid::cardChara(0, 350.0f), 10);  // x = -572 rounds to the next page
    // Card 4 is at 222 - 350 = -128, inside the band. Card 0 has left it and comes back at -572 +
    // 700 = 128 with its id raised by 10.
    EXPECT_EQ(PartyGrid::cardChara(4, 350.0f), 4);   // x = -128 stays
}

TEST(PartyGrid, OpeningSlidesBackToPageZero) {
    PartyGrid::Scroll scroll;
    // 348 lies just under 350, half a page, so page 0 is still the nearest one.
    EXPECT_FLOAT_EQ(scroll.position, 348.0f);
    for (int frame = 0; frame < 600; ++frame) scroll = PartyGrid::step(scroll, false, 0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(scroll.position, 0.0f, 0.01f);
}

TEST(PartyGrid, AFlingCoastsThenSettlesOnAPageWithinRange) {
    PartyGrid::Scroll scroll{.position = 0.0f};
    scroll = PartyGrid::step(scroll, true, -60.0f, 1.0f / 60.0f);  // finger moves left: the grid goes right
    // Velocity is counted in units per step, not per second, and has the opposite sign to the
    // finger's movement.
    EXPECT_FLOAT_EQ(scroll.velocity, 60.0f);
    EXPECT_FLOAT_EQ(scroll.position, 60.0f);
    scroll = PartyGrid::step(scroll, false, 0.0f, 1.0f / 60.0f);
    // One free step keeps nine tenths: 60 * 0.9 = 54.
    EXPECT_FLOAT_EQ(scroll.velocity, 54.0f);
    for (int frame = 0; frame < 900; ++frame) {
        scroll = PartyGrid::step(scroll, false, 0.0f, 1.0f / 60.0f);
        ASSERT_GE(scroll.position, 0.0f);
        ASSERT_LE(scroll.position, PartyGrid::cScrollMax);
    }
    // Decay by 0.9 alone would leave a tiny remainder, so exact zero shows that step() ends the
    // coast outright.
    EXPECT_EQ(scroll.velocity, 0.0f);
    EXPECT_NEAR(std::remainder(scroll.position, 700.0f), 0.0f, 0.5f);

    PartyGrid::Scroll end{.position = 6990.0f};
    // 6990 + 400 would be 7390, past the end, so the position is held at cScrollMax.
    end = PartyGrid::step(end, true, -400.0f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(end.position, PartyGrid::cScrollMax);
    PartyGrid::Scroll start{.position = 10.0f};
    start = PartyGrid::step(start, true, 400.0f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(start.position, 0.0f);
}

TEST(PartyGrid, HalfwayEasesToTheEvenPage) {
    // 1050 / 700 = 1.5 goes to page 2 and 350 / 700 = 0.5 to page 0: a tie takes the even page.
    const PartyGrid::Scroll oneAndHalf = PartyGrid::step({.position = 1050.0f}, false, 0.0f, 1.0f);  // factor capped at 1
    EXPECT_FLOAT_EQ(oneAndHalf.position, 1400.0f);
    const PartyGrid::Scroll half = PartyGrid::step({.position = 350.0f}, false, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(half.position, 0.0f);
}

TEST(PartyDrop, SlotsWithinReachInOrderAndTheEdgesThatRemove) {
    const std::vector<engine::Vector2> slots{{-200, 400}, {-100, 400}, {0, 400}, {100, 400}, {200, 400}};
    EXPECT_EQ(PartyDrop::slotUnder({-100, 420}, slots), 1);
    EXPECT_EQ(PartyDrop::slotUnder({-150, 400}, slots), -1);  // exactly 50 away from both
    // 49 away from slot 1 and 51 from slot 0. A slot's reach is strictly less than 50.
    EXPECT_EQ(PartyDrop::slotUnder({-149, 400}, slots), 1);
    EXPECT_EQ(PartyDrop::slotUnder({0, 0}, slots), -1);
    EXPECT_TRUE(PartyDrop::leavesParty({0, 353}));
    EXPECT_FALSE(PartyDrop::leavesParty({0, 352}));
    EXPECT_TRUE(PartyDrop::leavesParty({0, -268}));
    EXPECT_FALSE(PartyDrop::leavesParty({0, -267}));
}

TEST(DrinkRules, EachDrinkMovesItsLevelUntilTheEnd) {
    CharaRecord record;
    record.power = 19;
    record.skillLevel = 2;
    EXPECT_FALSE(DrinkRules::isRefused(DrinkKind::Power, record));
    EXPECT_EQ(DrinkRules::apply(DrinkKind::Power, record), 20);
    EXPECT_TRUE(DrinkRules::isRefused(DrinkKind::Power, record));
    EXPECT_EQ(DrinkRules::apply(DrinkKind::Skill, record), 3);
    EXPECT_TRUE(DrinkRules::isRefused(DrinkKind::Skill, record));
    // apply() changes the record as well as returning the new level, so this starts from the 3
    // reached above.
    EXPECT_EQ(DrinkRules::apply(DrinkKind::SkillDown, record), 2);
    EXPECT_EQ(DrinkRules::apply(DrinkKind::SkillDown, record), 1);
    EXPECT_TRUE(DrinkRules::isRefused(DrinkKind::SkillDown, record));
    EXPECT_EQ(DrinkRules::messageId(DrinkKind::Power), 14021);
    EXPECT_EQ(DrinkRules::messageId(DrinkKind::SkillDown), 14022);
}

TEST(DrinkRules, LabelsCapTheCount) {
    EXPECT_EQ(DrinkRules::label(1), "x1");
    EXPECT_EQ(DrinkRules::label(99), "x99");
    EXPECT_EQ(DrinkRules::label(150), "x99");
}

TEST(FriendRewards, CountsClampToTheSevenFlags) {
    struct Case {
        int count, flags, remain;
    };
    for (const Case& c : std::vector<Case>{{-3, 0, 7}, {0, 0, 7}, {3, 3, 4}, {7, 7, 0}, {12, 7, 0}}) {
        EXPECT_EQ(FriendRewards::flagsShown(c.count), c.flags) << c.count;
        EXPECT_EQ(FriendRewards::remain(c.count), c.remain) << c.count;
    }
    std::vector<RumbletID> earned;
    for (const auto& reward : FriendRewards::cRewards) {
        if (FriendRewards::earns(4, reward)) earned.push_back(reward.member);
    }
    // The comparison covers order too: the members must come in the order of cRewards.
    EXPECT_EQ(earned, (std::vector<RumbletID>{RumbletID::Kero_Buriki, RumbletID::Zou_Ancient}));
    for (const auto& reward : FriendRewards::cRewards) EXPECT_FALSE(FriendRewards::earns(-1, reward));
}

}  // namespace
}  // namespace tw
