/*
 * Checks which greeting and hint the buddy shop gives, how it compares versions and how long its
 * hourly pause lasts. Greetings and hints are chosen from progress bits in a SequenceData built
 * for each case. The hint chance draws from the shared random generator, which the greeting test
 * replaces with a script so that it can fix the draw and count it.
 */
#include "home/buddy_shop_rules.h"

#include "engine/base/random.h"
#include "engine/base/random_source.h"
#include "stage/sequence_data.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {
namespace {

using Greeting = BuddyShopRules::Greeting;

class BuddyShopRulesTest : public ::testing::Test {
protected:
    BuddyShopRulesTest() { testing::resetClassWideState(); }
    // The source is dropped here too, in case a test ends early: the script is a local of the test
    // and is gone by the time this runs.
    ~BuddyShopRulesTest() override {
        engine::Random::setSource(nullptr);
        testing::resetClassWideState();
    }
};

// The first rule that applies wins; the hint chance is rolled only when
// every earlier rule passed, so a script of no draws fails the test if an
// earlier rule rolls.
TEST_F(BuddyShopRulesTest, TheFirstGreetingThatAppliesWins) {
    struct Case {
        const char* name;
        std::uint64_t progress;
        int scoutPreset;
        bool goToScout;
        bool newerVersion;
        std::optional<std::uint32_t> roll;  // the hint chance's draw, when it is made
        Greeting expected;
    };
    constexpr std::uint64_t planted = 0x2000, rated = 0x20000, gifted = 0x10000000;
    // Each row leaves later rules open to show the order. With planted set, rated clear and a
    // newer version out, Rating beats UpdateNotice; once rated is set, the same save gets
    // UpdateNotice.
    const Case cases[] = {
        {"scout preset 100", planted, 100, false, true, {}, Greeting::Scout},
        {"scout preset 200", 0, 200, false, false, {}, Greeting::Scout},
        {"preset 201 is no scout", gifted, 201, false, false, 99u, Greeting::None},
        {"a scout wish", planted, -1, true, false, {}, Greeting::Scout},
        {"rating after the first tree", planted, -1, false, true, {}, Greeting::Rating},
        {"rated once", planted | rated, -1, false, true, {}, Greeting::UpdateNotice},
        {"update before the gift", 0, -1, false, true, {}, Greeting::UpdateNotice},
        {"the gift", rated, -1, false, false, {}, Greeting::Gift},
        {"hint at a roll of 29", gifted, -1, false, false, 29u, Greeting::Hint},
        {"no hint at a roll of 30", gifted, -1, false, false, 30u, Greeting::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceData data;
        data.mProgress = c.progress;
        // Without a roll the script is empty, so an unexpected draw shows up in the counts below.
        engine::ScriptedRandomSource script(c.roll ? std::vector<std::uint32_t>{*c.roll} : std::vector<std::uint32_t>{});
        engine::Random::setSource(&script);
        EXPECT_EQ(BuddyShopRules::greeting(data, c.scoutPreset, c.goToScout, c.newerVersion), c.expected);
        EXPECT_EQ(script.drawn(), c.roll ? 1u : 0u);
        EXPECT_EQ(script.overruns(), 0u);
        // Must come before the script goes out of scope at the end of this pass.
        engine::Random::setSource(nullptr);
    }
}

TEST_F(BuddyShopRulesTest, TheHintIsTheFirstWhoseBitIsClear) {
    struct Case {
        std::uint64_t progress;
        int hint;
    };
    // The bits are tested in a fixed order that is not their numeric order: 0x1000000 comes before
    // 0x100000. Having only the second bit therefore still gives hint 0, and having all four gives
    // -1.
    const Case cases[] = {{0, 0},
                          {0x1000000, 1},
                          {0x1000000 | 0x100000, 2},
                          {0x1000000 | 0x100000 | 0x2000000, 3},
                          {0x100000, 0},
                          {0x1000000 | 0x100000 | 0x2000000 | 0x8000000, -1}};
    for (const Case& c : cases) {
        SequenceData data;
        data.mProgress = c.progress;
        EXPECT_EQ(BuddyShopRules::hintToGive(data), c.hint) << std::hex << c.progress;
    }
}

TEST_F(BuddyShopRulesTest, VersionsCountInHundredthsHalvesToEven) {
    struct Case {
        const char* text;
        std::int32_t number;
    };
    // 0.125 is 12.5 hundredths and goes down to 12, while 0.135 is 13.5 and goes up to 14. Text
    // that is not one plain number counts as 0.
    const Case cases[] = {{"0.1", 10}, {"1.23", 123}, {"2", 200}, {"0.125", 12}, {"0.135", 14},
                          {"0.1.0", 0}, {"", 0},      {"abc", 0}};
    for (const Case& c : cases) EXPECT_EQ(BuddyShopRules::versionNumber(c.text), c.number) << c.text;
    EXPECT_TRUE(BuddyShopRules::isOlderThan("0.1", 11));
    EXPECT_FALSE(BuddyShopRules::isOlderThan("0.1", 10));
    EXPECT_FALSE(BuddyShopRules::isOlderThan("0.1", 0)) << "no server answer yet";
    // Unreadable text counts as 0, which is below 1.
    EXPECT_TRUE(BuddyShopRules::isOlderThan("not a number", 1));
}

TEST_F(BuddyShopRulesTest, TheHourlyPauseAndTheMinutesLeft) {
    struct Case {
        double elapsed;
        bool ready;
        int minutes;  // when not ready
    };
    // Minutes are rounded up: at 59 seconds 3541 remain, a little over 59 minutes, so 60 is shown.
    // A negative time, from a clock set back, lengthens the wait: at -60 there are 3660 seconds
    // left, or 61 minutes.
    const Case cases[] = {{3600.0, true, 0}, {7200.0, true, 0},   {3599.5, false, 1},
                          {0.0, false, 60},  {60.0, false, 59},   {59.0, false, 60},
                          {-60.0, false, 61}, {-3600.0, false, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(BuddyShopRules::isHourlyReady(c.elapsed), c.ready);
        if (!c.ready) {
            EXPECT_EQ(BuddyShopRules::minutesLeft(c.elapsed), c.minutes);
        }
    }
}

}  // namespace
}  // namespace tw
