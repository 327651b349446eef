/*
 * Checks the menu's decisions as plain functions: which entries a place offers, what an answer
 * leads to, when a retry is allowed and how the stored settings step on. The entry lists and the
 * answers belong together, since an answer is a position in the list of its place.
 */
#include "ui/game_menu_rules.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

namespace Rules = GameMenuRules;
using Rules::Action;
using Rules::Place;

TEST(GameMenuRules, EachPlaceListsItsEntries) {
    using Ids = std::vector<std::int32_t>;
    // The order counts as much as the ids: 6002 comes first at Home and third on a Stage, and
    // answers 0 and 2 both lead to Streaming there. Reordering a list without the action mapping
    // would open the wrong entry.
    EXPECT_EQ(Rules::mainEntries(Place::Home), (Ids{6002, 6010, 6052, 6004}));
    EXPECT_EQ(Rules::mainEntries(Place::Tutorial), (Ids{6000, 6001, 6002, 6010, 6052}));
    EXPECT_EQ(Rules::mainEntries(Place::Event), (Ids{6000, 6100, 6002, 6010, 6052, 6003}));
    EXPECT_EQ(Rules::mainEntries(Place::Stage), (Ids{6000, 6001, 6002, 6010, 6052, 6003}));
    EXPECT_EQ(Rules::streamingEntries(), (Ids{6050, 6051}));
    EXPECT_EQ(Rules::settingsEntries(), (Ids{6011, 6012, 6013, 6014, 6015, 6016}));
}

TEST(GameMenuRules, AnswersMapToActionsTheHubsShiftedByTwo) {
    struct Case {
        Place place;
        int answer;
        Action action;
    };
    // 99 closes the menu in both places. A number just past the list reopens it: 6 on a Stage with
    // entries 0 to 5, and 4 at Home with entries 0 to 3.
    for (const Case& c : {Case{Place::Stage, 0, Action::PutBack}, Case{Place::Stage, 1, Action::Retry},
                          Case{Place::Event, 1, Action::Retry}, Case{Place::Stage, 2, Action::Streaming},
                          Case{Place::Stage, 3, Action::Settings}, Case{Place::Stage, 4, Action::Guide},
                          Case{Place::Stage, 5, Action::GiveUp}, Case{Place::Stage, 99, Action::Close},
                          Case{Place::Stage, 6, Action::Reopen}, Case{Place::Home, 0, Action::Streaming},
                          Case{Place::Home, 1, Action::Settings}, Case{Place::Home, 2, Action::Guide},
                          Case{Place::Home, 3, Action::Title}, Case{Place::Home, 99, Action::Close},
                          Case{Place::Home, 4, Action::Reopen}}) {
        SCOPED_TRACE(std::string(Rules::placeName(c.place)) + " " + std::to_string(c.answer));
        EXPECT_EQ(Rules::mainAction(c.place, c.answer), c.action);
    }
}

TEST(GameMenuRules, RetryNeedsABellFromARoutesThirdStageAndIsRefusedOnEventStagesThere) {
    struct Case {
        bool event;
        int bells;
        int route;
        bool allowed;
    };
    // Below route 3 neither bells nor the event flag matter. From 3 on, an event stage is refused
    // even with 5 bells, and an ordinary one needs at least one.
    for (const Case& c : {Case{false, 1, 3, true}, Case{false, 0, 3, false}, Case{false, 0, 2, true},
                          Case{true, 5, 3, false}, Case{true, 0, 2, true}, Case{false, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.event << " " << c.bells << " " << c.route);
        EXPECT_EQ(Rules::retryAllowed(c.event, c.bells, c.route), c.allowed);
    }
    EXPECT_TRUE(Rules::showsBell(Place::Stage, 3));
    EXPECT_FALSE(Rules::showsBell(Place::Stage, 2));
    // 5 is past the limit of 3 that a Stage needs, so it is the place that rules the bell out.
    for (Place other : {Place::Home, Place::Tutorial, Place::Event}) EXPECT_FALSE(Rules::showsBell(other, 5));
}

TEST(GameMenuRules, TheBandIsInclusive) {
    // A value exactly on the edge is still inside, on both sides of zero.
    EXPECT_FALSE(Rules::outsideBand(340.0f, 340.0f));
    EXPECT_FALSE(Rules::outsideBand(-340.0f, 340.0f));
    EXPECT_TRUE(Rules::outsideBand(340.5f, 340.0f));
    EXPECT_TRUE(Rules::outsideBand(-341.0f, 340.0f));
}

TEST(GameMenuRules, SwitchesToggleWhateverTheStoredValueAndShadowsCycle) {
    struct Case {
        std::int32_t stored, next, shownBefore;
    };
    // Stored values above zero count as on, so 2 shows 6020 and turns into 0, while -1 counts as
    // off and turns into 1. Any odd value is back to 0 or 1 after one toggle.
    for (const Case& c : {Case{1, 0, 6020}, Case{0, 1, 6021}, Case{2, 0, 6020}, Case{-1, 1, 6021}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(Rules::toggled(c.stored), c.next);
        EXPECT_EQ(Rules::switchText(c.stored), c.shownBefore);
    }
    EXPECT_EQ(Rules::nextShadow(0), 1);
    EXPECT_EQ(Rules::nextShadow(1), 2);
    EXPECT_EQ(Rules::nextShadow(2), 0);
    // Outside 0 to 2 the cycle starts over at 0, also for negatives, where adding one would give
    // -2.
    EXPECT_EQ(Rules::nextShadow(7), 0);
    EXPECT_EQ(Rules::nextShadow(-3), 0);
    EXPECT_EQ(Rules::shadowText(2), 6024);
    EXPECT_EQ(Rules::shootStyleText(true), 6026);
    EXPECT_EQ(Rules::shootStyleText(false), 6025);
}

}  // namespace
}  // namespace tw
