/*
 * Checks small rules of the home screens that need no engine: stat upgrades, the scrolling
 * decoration list, the packing of a party, and the routing and rewards of entered codes. The tests
 * walk tables of cases, and what a case changes is built anew for each row, so rows do not affect
 * one another. The upgrade test also needs message texts, which its fixture loads from a short
 * table after resetting the class-wide state.
 */
#include "ball/chara_record.h"
#include "home/decor_list_scroll.h"
#include "home/gacha_upgrade.h"
#include "home/other_code_route.h"
#include "home/party_packing.h"
#include "screens/ui_messages.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tw {
namespace {

// ### takes the stat's value on the button, while #1# and #2# take the name and the new value in
// the result, as in "Pip power 13".
constexpr const char* cUpgradeTexts =
    "id,JP,EN\n# header\n"
    "14001,-,Power ###\n14002,-,Skill ###\n14003,-,Level ###\n"
    "14011,-,Power full\n14012,-,Skill full\n14013,-,Level full\n"
    "14021,-,#1# power #2#\n14022,-,#1# skill #2#\n14023,-,#1# level #2#\n";

class GachaUpgradeTest : public ::testing::Test {
protected:
    GachaUpgradeTest() {
        testing::resetClassWideState();
        UIMessages::loadFromText(Language::EN, cUpgradeTexts);
    }
    ~GachaUpgradeTest() override { testing::resetClassWideState(); }
};

TEST_F(GachaUpgradeTest, EachStatRisesToItsCapAndOnlyPowerAndSkillRefuseThere) {
    struct Case {
        GachaUpgrade upgrade;
        int power, skillLevel, level;
        const char* button;
        bool refused;
        int after;
        const char* result;
    };
    // Power stops at 20, skill at 3 and level at 20. A level of 20 shows the full text but is not
    // refused, and raising it leaves it at 20.
    const std::vector<Case> cases{
        {GachaUpgrade::Power, 12, 1, 5, "Power 12", false, 13, "Pip power 13"},
        {GachaUpgrade::Power, 19, 1, 5, "Power 19", false, 20, "Pip power 20"},
        {GachaUpgrade::Power, 20, 1, 5, "Power full", true, 20, "Pip power 20"},
        {GachaUpgrade::SkillLevel, 5, 2, 5, "Skill 2", false, 3, "Pip skill 3"},
        {GachaUpgrade::SkillLevel, 5, 3, 5, "Skill full", true, 3, "Pip skill 3"},
        {GachaUpgrade::Level, 5, 1, 19, "Level 19", false, 20, "Pip level 20"},
        {GachaUpgrade::Level, 5, 1, 20, "Level full", false, 20, "Pip level 20"},
    };
    for (const Case& c : cases) {
        CharaRecord record;
        record.power = c.power;
        record.skillLevel = c.skillLevel;
        record.level = c.level;
        const int before = gacha_upgrade::value(c.upgrade, record);
        SCOPED_TRACE(std::string(gacha_upgrade::statName(c.upgrade)) + " from " + std::to_string(before));
        EXPECT_EQ(gacha_upgrade::buttonText(c.upgrade, record), c.button);
        EXPECT_EQ(gacha_upgrade::isRefused(c.upgrade, record), c.refused);
        // raise() changes the record, so the button text and the refusal are asked before it and
        // the result text after it.
        EXPECT_EQ(gacha_upgrade::raise(c.upgrade, record), c.after);
        EXPECT_EQ(gacha_upgrade::resultText(c.upgrade, "Pip", record), c.result);
        // The three stats together may grow only by the chosen one's gain: 12 + 1 + 5 = 18 becomes
        // 19 when power goes from 12 to 13.
        EXPECT_EQ(record.power + record.skillLevel + record.level, c.power + c.skillLevel + c.level + c.after - before)
            << "only the chosen stat moves";
    }
    EXPECT_FALSE(gacha_upgrade::fromIndex(-1));
    EXPECT_FALSE(gacha_upgrade::fromIndex(3));
    EXPECT_EQ(gacha_upgrade::fromIndex(2), GachaUpgrade::Level);
}

// Frames of a list of `count` decorations: (held, drag x) in, offset out.
TEST(DecorListScrollTest, DragsCoastsAndStopsAtBothEnds) {
    struct Case {
        const char* name;
        int count, worn, slot;
        std::vector<std::pair<bool, float>> frames;
        std::vector<float> offsets;
    };
    // Offsets count 128 to an entry and are kept between 0 and (count - 5) * 128. The opening
    // offset is (worn - slot) * 128 within that range: with 8 entries, worn 9 and slot 2 it would
    // be 896 but is held at 384. A drag is subtracted, so -50 moves on by 50, and after the
    // release each move is 0.9 of the last: 100, then 90, then 81.
    const std::vector<Case> cases{
        {"five or fewer never scroll", 5, 3, 0, {{true, -300.0f}, {false, 0.0f}}, {0.0f, 0.0f}},
        {"nothing worn opens at the start", 8, -1, 2, {{false, 0.0f}}, {0.0f}},
        {"the start follows the worn id less the slot", 12, 9, 2, {{false, 0.0f}}, {7 * 128.0f}},
        {"a start past the end is held there", 8, 9, 2, {{false, 0.0f}}, {3 * 128.0f}},
        {"dragging left moves on", 10, 0, 0, {{true, -50.0f}, {true, -30.0f}}, {50.0f, 80.0f}},
        {"a flick coasts at 0.9 a frame", 10, 0, 0, {{true, -100.0f}, {false, 0.0f}, {false, 0.0f}},
         {100.0f, 190.0f, 271.0f}},
        {"the coast stops at the far end", 7, 0, 0, {{true, -200.0f}, {false, 0.0f}, {false, 0.0f}},
         {200.0f, 256.0f, 256.0f}},
        {"dragging right stops at the start", 10, 4, 0, {{true, 600.0f}, {false, 0.0f}}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecorListScroll scroll(c.count, c.worn, c.slot);
        std::vector<float> seen;
        for (auto [held, drag] : c.frames) {
            scroll.step(held, drag);
            seen.push_back(scroll.offset());
        }
        ASSERT_EQ(seen.size(), c.offsets.size());
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.offsets[i], 1e-3f) << "frame " << i;
    }
}

TEST(DecorListScrollTest, ButtonsSlideOnePitchApartAndTheFirstEntryFollowsWholeColumns) {
    DecorListScroll scroll(10, -1, 0);
    scroll.step(false, 0.0f);
    const std::array<float, 6> rest{-256, -128, 0, 128, 256, 384};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(scroll.buttonX(i), rest[std::size_t(i)]);
    EXPECT_EQ(scroll.firstShown(), 0);
    scroll.step(true, -200.0f);  // 200 in: one column and 72 of the next
    EXPECT_EQ(scroll.firstShown(), 1);
    EXPECT_NEAR(scroll.buttonX(0), -256.0f - 72.0f, 1e-3f);
    EXPECT_NEAR(scroll.buttonX(5), 384.0f - 72.0f, 1e-3f);
}

// Slot contents as letters (members) and digits (decorations), '-' empty.
TEST(PartyPackingTest, MembersMoveToTheFrontInOrderWithTheirDecorations) {
    struct Slot {
        char member;
        int decor;
        bool operator==(const Slot&) const = default;
    };
    using Party = std::array<Slot, 5>;
    struct Case {
        const char* name;
        Party before, after;
    };
    const std::vector<Case> cases{
        {"gaps close", {{{'A', 1}, {'-', -1}, {'B', 2}, {'-', -1}, {'C', 3}}},
         {{{'A', 1}, {'B', 2}, {'C', 3}, {'-', -1}, {'-', -1}}}},
        {"the last comes first", {{{'-', -1}, {'-', -1}, {'-', -1}, {'-', -1}, {'D', 4}}},
         {{{'D', 4}, {'-', -1}, {'-', -1}, {'-', -1}, {'-', -1}}}},
        {"full stays", {{{'A', 1}, {'B', -1}, {'C', 3}, {'D', -1}, {'E', 5}}},
         {{{'A', 1}, {'B', -1}, {'C', 3}, {'D', -1}, {'E', 5}}}},
        {"packed stays", {{{'A', -1}, {'B', 2}, {'-', 7}, {'-', -1}, {'-', -1}}},
         {{{'A', -1}, {'B', 2}, {'-', 7}, {'-', -1}, {'-', -1}}}},
        {"empty stays", {{{'-', 6}, {'-', -1}, {'-', -1}, {'-', -1}, {'-', -1}}},
         {{{'-', 6}, {'-', -1}, {'-', -1}, {'-', -1}, {'-', -1}}}},
        {"a bare slot's decoration moves with the empty slot", {{{'-', 9}, {'B', -1}, {'-', -1}, {'-', -1}, {'-', -1}}},
         {{{'B', -1}, {'-', 9}, {'-', -1}, {'-', -1}, {'-', -1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Party party = c.before;
        // The rule is told only which slots hold a member, so a decoration in an empty slot does
        // not count as filling it.
        std::array<bool, 5> filled{};
        for (std::size_t i = 0; i < 5; ++i) filled[i] = party[i].member != '-';
        // Whole slots are swapped, which carries each decoration along with its member. The order
        // matters, as a pair refers to the slots as the earlier swaps left them: A-B-C can be
        // packed by swapping 1 with 2 and then 2 with 4.
        for (auto [a, b] : partyPackingSwaps(filled)) std::swap(party[std::size_t(a)], party[std::size_t(b)]);
        EXPECT_TRUE(party == c.after);
    }
}

TEST(OtherCodeRouteTest, TheMarkerAnywhereMakesACampaignLessItsFirstFiveCharacters) {
    const std::array<std::string, 3> gameTexts{"Type a code", "The code could not be taken", "Cannot be used"};
    using Kind = OtherCodeRoute::Kind;
    struct Case {
        const char* entered;
        Kind kind;
        const char* sent;
    };
    // Blanks at both ends go first, then five characters are cut from the front of the text,
    // wherever the marker stands: "xGFTC_ABC" loses "xGFTC" and leaves "_ABC". The marker is
    // matched by case, so "gftc_ABC" is an invitation. The bare marker stays a campaign with an
    // empty code, and a text equal to one of gameTexts after trimming counts as nothing entered.
    const std::vector<Case> cases{
        {"GFTC_ABC", Kind::Campaign, "ABC"},
        {"xGFTC_ABC", Kind::Campaign, "_ABC"},
        {"GFTC_", Kind::Campaign, ""},
        {"  GFTC_ABC \n", Kind::Campaign, "ABC"},
        {"gftc_ABC", Kind::Invitation, "gftc_ABC"},
        {" K7Q2M ", Kind::Invitation, "K7Q2M"},
        {"", Kind::Nothing, ""},
        {" \t ", Kind::Nothing, ""},
        {"Type a code", Kind::Nothing, ""},
        {"The code could not be taken", Kind::Nothing, ""},
        {" Cannot be used", Kind::Nothing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("entered \"") + c.entered + "\"");
        const OtherCodeRoute route = routeOtherCode(c.entered, gameTexts);
        EXPECT_EQ(route.kind, c.kind);
        EXPECT_EQ(route.code, c.sent);
    }
}

TEST(OtherCodeRouteTest, CampaignRewardsByIdAndNoneOutsideTheList) {
    // Ids 0 to 5 have a reward; the ids just outside, -1 and 6, give 0 instead of failing.
    const std::vector<std::pair<int, int>> rewards{{0, 5},  {1, 10}, {2, 15},  {3, 20},
                                                   {4, 50}, {5, 100}, {6, 0}, {-1, 0}};
    for (auto [id, moondust] : rewards) EXPECT_EQ(campaignMoondust(id), moondust) << "campaign " << id;
}

}  // namespace
}  // namespace tw
