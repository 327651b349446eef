/*
 * Checks how event stamina refills: one point per 1200 seconds up to 3, worked out from a stored
 * base time instead of a running clock. heal adds the points earned since the base and moves the
 * base on by the periods used, use takes a point, and remainTime tells how long until the next
 * one. The current time is passed in, so the tests need no waiting.
 */
#include "stage/event_stamina_timer.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

constexpr double cNow = 1'700'000'000.0;

TEST(EventStaminaTimerTest, HealGrantsOnePointPerWholePeriodUpToThree) {
    struct Case {
        const char* name;
        std::int32_t stamina;
        double base;
        std::int32_t wantStamina;
        double wantBase;
    };
    // 3000 seconds are two periods and 600 over: stamina gains 2 and the base moves to 600 before
    // now. A base of 0 fills stamina at once, and a base in the future changes nothing.
    const Case cases[] = {
        {"two periods and a half", 0, cNow - 3000, 2, cNow - 600},
        {"a partial period", 1, cNow - 1199, 1, cNow - 1199},
        {"exactly one period", 2, cNow - 1200, 3, cNow},
        {"a long absence stops at full", 0, cNow - 1e6, 3, cNow - 1e6 + 3 * 1200},
        {"full: the clock does not run", 3, cNow - 5000, 3, cNow - 5000},
        {"set above full", 102, cNow - 5000, 102, cNow - 5000},
        {"never started", 0, 0, 3, cNow},
        {"clock set back", 0, cNow + 500, 0, cNow + 500},
        {"clock set back by more than a period", 1, cNow + 5000, 1, cNow + 5000},
    };
    for (const Case& c : cases) {
        std::int32_t stamina = c.stamina;
        double base = c.base;
        EventStaminaTimer::heal(stamina, base, cNow);
        EXPECT_EQ(stamina, c.wantStamina) << c.name;
        EXPECT_EQ(base, c.wantBase) << c.name;
    }
}

TEST(EventStaminaTimerTest, TheRemainderOfAPeriodCarriesToTheNextPoint) {
    std::int32_t stamina = 0;
    double base = cNow - 3000;
    EventStaminaTimer::heal(stamina, base, cNow);
    EXPECT_EQ(EventStaminaTimer::remainTime(base, cNow), 600.0f);
    EventStaminaTimer::heal(stamina, base, cNow + 599);
    EXPECT_EQ(stamina, 2);
    EventStaminaTimer::heal(stamina, base, cNow + 600);
    EXPECT_EQ(stamina, 3);
}

TEST(EventStaminaTimerTest, UsingFromFullRestartsThePeriod) {
    std::int32_t stamina = 3;
    double base = cNow - 9000;
    EventStaminaTimer::use(stamina, base, cNow);
    EXPECT_EQ(stamina, 2);
    EXPECT_EQ(base, cNow);
    EXPECT_EQ(EventStaminaTimer::remainTime(base, cNow), 1200.0f);

    // Below full a period is already running, so spending again leaves the base alone.
    EventStaminaTimer::use(stamina, base, cNow + 100);
    EXPECT_EQ(stamina, 1);
    EXPECT_EQ(base, cNow);
}

TEST(EventStaminaTimerTest, AClockSetBackShowsMoreThanAPeriodToWait) {
    EXPECT_EQ(EventStaminaTimer::remainTime(cNow, cNow - 300), 1500.0f);
}

}  // namespace
}  // namespace tw
