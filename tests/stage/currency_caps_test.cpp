/*
 * Checks the arithmetic on currency balances: gains stop at a cap, displayed amounts stop at a
 * lower one, and moondust is paid from two balances in a fixed order. The wanted results are
 * mostly literal numbers, so changing a cap constant shows up here as a failure.
 */
#include "stage/currency_caps.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

using C = CurrencyCaps;

TEST(CurrencyCapsTest, GainsStopAtTheirCap) {
    struct Case {
        std::int32_t balance, amount, cap, want;
    };
    // Two maximum values would overflow a 32-bit sum, yet must give the cap. A negative amount has
    // no floor: 10 and -30 give -20.
    const Case cases[] = {
        {C::cMaxMoney - 1, 5, C::cMaxMoney, 9999999},
        {100, 5, C::cMaxMoney, 105},
        {C::cMaxMoondust, 1, C::cMaxMoondust, 99999},
        {998, 1, C::cMaxDrink, 999},
        {999, 1, C::cMaxDrink, 999},
        {999, 1, C::cMaxEventItem, 999},
        {0, 5000, C::cMaxEventItem, 999},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), C::cMaxMoney,
         C::cMaxMoney},
        {10, -30, C::cMaxMoney, -20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::gain(c.balance, c.amount, c.cap), c.want) << c.balance << " + " << c.amount;
    }
}

TEST(CurrencyCapsTest, DisplayCapsAreNarrowerThanTheBalances) {
    EXPECT_EQ(C::forDisplay(123456, C::cMoneyDisplayMax), 99999);
    EXPECT_EQ(C::forDisplay(99999, C::cMoneyDisplayMax), 99999);
    EXPECT_EQ(C::forDisplay(800 + 300, C::cMoondustDisplayMax), 999);
    EXPECT_EQ(C::forDisplay(500, C::cMoondustDisplayMax), 500);
    EXPECT_EQ(C::forDisplay(999, C::cDrinkDisplayMax), 99);
    EXPECT_EQ(C::forDisplay(42, C::cDrinkDisplayMax), 42);
}

TEST(CurrencyCapsTest, MoondustIsSpentFromTheSecondBalanceFirst) {
    struct Case {
        std::int32_t moondust, sp, amount, wantMoondust, wantSP;
    };
    // With 10 in sp and 30 to pay, sp goes to 0 and moondust pays the other 20, leaving 80.
    const Case cases[] = {
        {100, 10, 30, 80, 0},
        {100, 50, 30, 100, 20},
        {100, 30, 30, 100, 0},
        {0, 0, 30, -30, 0},  // callers test the balance first
    };
    for (const Case& c : cases) {
        std::int32_t moondust = c.moondust;
        std::int32_t sp = c.sp;
        C::useMoondust(moondust, sp, c.amount);
        EXPECT_EQ(moondust, c.wantMoondust) << c.moondust << " + " << c.sp;
        EXPECT_EQ(sp, c.wantSP) << c.moondust << " + " << c.sp;
    }
}

}  // namespace
}  // namespace tw
