/*
 * Seats party members with chosen experience, opens the level screen and compares its gauges with
 * the records once the count has run or been skipped. The sequence data belongs to the world, so
 * what seat() writes there is what the screen reads, and seating has to come before
 * invokeMemberLevel. A level holds 10000 points, drawn as ten pips of 1000 each. Level-ups are
 * checked three ways: by log line, by sound and by the animations started.
 */
#include "screens/ui_member_level.h"

#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "engine/ui/image.h"
#include "stage/sequence_data.h"
#include "tests/ui/window_fixture.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

// In the rows with a level-up, exp is smaller than prevExp because the count passes 10000 and
// starts again from 0. From 9900 to 8000 is a gain of 8100 that crosses after the first 100; from
// 9000 to 0 is a gain of 1000 that crosses on the last point.
struct Member {
    const char* name;
    int level;  // after the clear
    int prevExp;
    int exp;
    int shownFirst;  // the level the screen opens with
    int levelUps;
};

// One record per slot: the clear's experience already given, as the scoring leaves it.
const Member cMembers[] = {
    {"unchanged", 3, 4200, 4200, 3, 0},
    {"a gain within a level", 5, 2500, 7250, 5, 0},
    {"a level-up early in the count", 7, 9900, 8000, 6, 1},
    {"a level-up at the end of the count", 2, 9000, 0, 1, 1},
    {"the top level", 20, 9500, 450, 20, 0},
};

// The authored window root with a ball whose input the screen reads, and
// the game's own texts.
class MemberLevelTest : public WindowTest {
public:
    void SetUp() override {
        boot(640, 1136, true);
        UIMessages::load(Language::EN);
        progress = world->getSequenceData();
        ASSERT_NE(progress, nullptr);
    }

    void seat(const std::vector<std::optional<Member>>& members) {
        // Every slot is written, including those beyond the list, so no member from an earlier
        // seating remains.
        for (int slot = 0; slot < UIMemberLevel::cSlotCount; ++slot) {
            std::optional<CharaRecord> record;
            if (slot < int(members.size()) && members[slot]) {
                record.emplace();
                record->id = RumbletID::Pip;
                record->level = members[slot]->level;
                record->prevExp = members[slot]->prevExp;
                record->exp = members[slot]->exp;
            }
            progress->changeMember(slot, record);
        }
    }
    std::string slot(int i) const { return "MemberLevel/Member0" + std::to_string(i); }
    float fill(int i, int pip) const {
        return part(slot(i) + "/EXPS/EXP0" + std::to_string(pip)).getComponent<engine::Image>()->fillAmount();
    }
    // The pips shown; -1 when one shown lies above a hidden one.
    int shownPips(int i) const {
        // The running count doubles as the index expected next. If pip 0 is shown, pip 1 hidden
        // and pip 2 shown, the count is 1 when pip 2 comes up and the mismatch returns -1. An
        // empty slot gives 0.
        int shown = 0;
        for (int pip = 0; pip < UIMemberLevel::cPipCount; ++pip) {
            if (!shows(slot(i) + "/EXPS/EXP0" + std::to_string(pip))) continue;
            if (shown != pip) return -1;
            ++shown;
        }
        return shown;
    }
    std::string levelText(int i) const {
        return part(slot(i) + "/Level/SubText").getComponent<engine::TextLabel>()->text();
    }
    std::string remaining(int i) const {
        return part(slot(i) + "/SubText").getComponent<engine::TextLabel>()->text();
    }
    // Takes two frames, one with the finger down and one with it up, so that the following tap
    // registers as a new touch.
    void tap() {
        finger.down();
        step();
        finger.up();
        step();
    }
    // What each slot shows once its gauge stands at `value` of `level`.
    void expectGauge(int i, const Member& m) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(levelText(i), RumbletManager::GetLevelText(m.level));
        // At the top level the record's experience is ignored: the row with 450 still shows ten
        // full pips and nothing left to gain.
        if (m.level == CharaRecord::cLevelMax) {
            EXPECT_EQ(shownPips(i), 10);
            for (int pip = 0; pip < 10; ++pip) EXPECT_FLOAT_EQ(fill(i, pip), 1.0f);
            EXPECT_EQ(remaining(i), UIMessages::format(61, "0"));
            return;
        }
        // For 7250 the top pip is index 7: eight pips are shown, seven of them full, the last
        // filled to 0.25, and 2750 is left. A value of 0 still shows one pip, empty.
        const int top = m.exp / 1000;
        EXPECT_EQ(shownPips(i), top + 1);
        for (int pip = 0; pip < top; ++pip) EXPECT_FLOAT_EQ(fill(i, pip), 1.0f) << pip;
        EXPECT_FLOAT_EQ(fill(i, top), float(m.exp % 1000) / 1000.0f);
        EXPECT_EQ(remaining(i), UIMessages::format(61, std::to_string(10000 - m.exp)));
    }
    // Counts over the whole log since the test began, so the number accumulates. The colon after
    // the slot number is part of the prefix.
    int levelUpsOf(int i) const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries()) {
            if (e.message.starts_with("[UIMemberLevel] slot " + std::to_string(i) + ": level up")) ++n;
        }
        return n;
    }
    // No pip under the top part-filled, in every frame of the count.
    void expectFullBelowTheTop() {
        for (int i = 0; i < UIMemberLevel::cSlotCount; ++i) {
            const int shown = shownPips(i);
            if (shown <= 0) continue;
            for (int pip = 0; pip + 1 < shown; ++pip) EXPECT_FLOAT_EQ(fill(i, pip), 1.0f) << i << " " << pip;
        }
    }

    SequenceData* progress = nullptr;
};

TEST_F(MemberLevelTest, TheCountEndsEachGaugeAtItsRecordAndPlaysEachLevelUpOnce) {
    seat({cMembers[0], cMembers[1], cMembers[2], cMembers[3], cMembers[4]});
    window->invokeMemberLevel(world);
    EXPECT_TRUE(window->isMemberLevelActive());
    EXPECT_EQ(sounds("Show"), 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cMembers[i].name);
        EXPECT_TRUE(shows(slot(i)));
        EXPECT_EQ(levelText(i), RumbletManager::GetLevelText(cMembers[i].shownFirst));
    }
    // 9000 fills nine pips and shows the tenth empty, so ten are visible before anything has been
    // counted.
    EXPECT_EQ(shownPips(3), 10) << "the old 9000";
    // 24 frames cover the opening and 125 the count, about two seconds. The pips are checked in
    // each frame because a fault during the count would be gone by the end.
    for (int frame = 0; frame < 24 + 125; ++frame) {
        step();
        expectFullBelowTheTop();
    }
    for (int i = 0; i < 5; ++i) {
        expectGauge(i, cMembers[i]);
        EXPECT_EQ(levelUpsOf(i), cMembers[i].levelUps) << cMembers[i].name;
    }
    // Two of the five rows gain a level, so there are two sounds and, below, two Level animations
    // after the window's own.
    EXPECT_EQ(sounds("Gachaget"), 2);
    EXPECT_EQ(controllers.take(), (std::vector<std::string>{"MemberLevel 0 forward", "Level 0 forward",
                                                             "Level 0 forward"}));
    step(60);
    EXPECT_TRUE(window->isMemberLevelActive()) << "waits for a tap";
}

TEST_F(MemberLevelTest, ATapSkipsTheCountWithEveryLevelUpOnceAndTheNextClosesTheScreen) {
    seat({cMembers[0], cMembers[2], std::nullopt, cMembers[3], cMembers[4]});
    window->invokeMemberLevel(world);
    EXPECT_FALSE(shows(slot(2))) << "an empty slot stays hidden";
    // Thirty frames into the count, slot 1 has long passed its crossing at 100 of 8100 points,
    // while slot 3 crosses on its very last point. The skip thus meets one level-up already given
    // and one still due.
    step(24 + 30);
    EXPECT_EQ(levelUpsOf(1), 1) << "crossed early";
    EXPECT_EQ(levelUpsOf(3), 0);
    tap();
    EXPECT_TRUE(log.contains("[UIMemberLevel] count skipped"));
    expectGauge(0, cMembers[0]);
    expectGauge(1, cMembers[2]);
    expectGauge(3, cMembers[3]);
    expectGauge(4, cMembers[4]);
    EXPECT_EQ(levelUpsOf(1), 1);
    EXPECT_EQ(levelUpsOf(3), 1) << "given by the skip";
    EXPECT_EQ(levelUpsOf(4), 0) << "never at the top level";
    // The recorder has not been read before, so this covers the whole count: one level-up before
    // the skip and one from it.
    EXPECT_EQ(sounds("Gachaget"), 2);
    step(30);
    EXPECT_TRUE(window->isMemberLevelActive()) << "closing takes a further tap";
    // Clears the record, so that the Show counted next can come from the close alone.
    sounds("");

    tap();
    EXPECT_EQ(sounds("Show"), 1);
    const int toInactive = stepsUntil([&] { return !window->isMemberLevelActive(); });
    // tap() already used up one frame after the one that played Show, hence 24 less 1.
    EXPECT_NEAR(toInactive, 24 - 1, 1) << "0.4 s after the close's Show";
    EXPECT_TRUE(shows("MemberLevel"));
    // The screen reports inactive halfway through its close and stays visible for another 24
    // frames.
    EXPECT_NEAR(stepsUntil([&] { return !shows("MemberLevel"); }), 24, 1);
    EXPECT_EQ(levelUpsOf(1) + levelUpsOf(3), 2) << "none again after the count";
}

TEST_F(MemberLevelTest, TheGaugeDrawsPipsUpToTheValueAndWhatIsLeftOfTheLevel) {
    seat({cMembers[0]});
    window->invokeMemberLevel(world);
    UIMemberLevel& screen = *part("MemberLevel").getComponent<UIMemberLevel>();
    struct Case {
        float value;
        int shown;
        float topFill;
        const char* left;
    };
    for (const Case c : {Case{2500.0f, 3, 0.5f, "7500"}, Case{0.0f, 1, 0.0f, "10000"},
                         Case{9999.0f, 10, 0.999f, "1"}, Case{999.5f, 1, 0.9995f, "9000"}}) {
        SCOPED_TRACE(c.value);
        // 9800 draws ten pips, so the next call must also hide pips and lower fills. Going to 2500
        // has to take away seven pips and leave the third at 0.5.
        screen.setExp(0, 9800.0f, 3);  // a reopening's leftovers
        screen.setExp(0, c.value, 3);
        EXPECT_EQ(shownPips(0), c.shown);
        for (int pip = 0; pip + 1 < c.shown; ++pip) EXPECT_FLOAT_EQ(fill(0, pip), 1.0f);
        EXPECT_NEAR(fill(0, c.shown - 1), c.topFill, 1e-4f);
        // The remainder is shown as a whole number: at 999.5 there are 9000.5 points left, and the
        // label reads 9000.
        EXPECT_EQ(remaining(0), UIMessages::format(61, c.left));
    }
}

}  // namespace
}  // namespace tw::testing
