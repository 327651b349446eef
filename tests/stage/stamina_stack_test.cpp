/*
 * Checks that a stamina count and its five fruit slots move together while the count is between 0
 * and 5, and that outside that range the count can move without them. The caller owns both values
 * and passes them by reference, so a test can start from any pair, even one that doesn't agree.
 */
#include "stage/stamina_stack.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAre;
using enum FruitKind;

TEST(StaminaStackTest, AddFillsTheNextSlotAndUseClearsTheLastOne) {
    std::int32_t stamina = 3;
    StaminaStack::Fruits fruits{Apple, Pear, Star, Invalid, Invalid};

    // The count is also the index of the next free slot: at 3 the fruit goes into slot 3, then the
    // count becomes 4.
    EXPECT_TRUE(StaminaStack::add(stamina, fruits, Cherry));
    EXPECT_EQ(stamina, 4);
    EXPECT_THAT(fruits, ElementsAre(Apple, Pear, Star, Cherry, Invalid));

    StaminaStack::use(stamina, fruits);
    StaminaStack::use(stamina, fruits);
    EXPECT_EQ(stamina, 2);
    EXPECT_THAT(fruits, ElementsAre(Apple, Pear, Invalid, Invalid, Invalid));
}

TEST(StaminaStackTest, AFullStackTakesNothingAndSaysSo) {
    // 5 is exactly full and 7 is a count beyond the slots; the log is captured anew for both, so
    // the one warning belongs to this add.
    for (const std::int32_t full : {5, 7}) {
        engine::LogCapture log;
        std::int32_t stamina = full;
        StaminaStack::Fruits fruits{Apple, Banana, Pear, Berry, Cherry};

        EXPECT_FALSE(StaminaStack::add(stamina, fruits, Star));
        EXPECT_EQ(stamina, full);
        EXPECT_THAT(fruits, ElementsAre(Apple, Banana, Pear, Berry, Cherry));
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains("[SequenceData] addStamina"));
    }
}

TEST(StaminaStackTest, BelowZeroOnlyTheCountMoves) {
    std::int32_t stamina = 2;
    StaminaStack::Fruits fruits{Apple, Apple, Invalid, Invalid, Invalid};
    // Using everything doesn't stop at 0: the count goes from 2 to -1 and both fruits are cleared.
    StaminaStack::useAll(stamina, fruits);
    EXPECT_EQ(stamina, -1);
    EXPECT_THAT(fruits, ElementsAre(Invalid, Invalid, Invalid, Invalid, Invalid));

    // From -1 an add succeeds but only pays back the count; there is no slot -1 to fill.
    EXPECT_TRUE(StaminaStack::add(stamina, fruits, Apple));
    EXPECT_EQ(stamina, 0);
    EXPECT_THAT(fruits, ElementsAre(Invalid, Invalid, Invalid, Invalid, Invalid));

    fruits = {Apple, Invalid, Invalid, Invalid, Invalid};
    StaminaStack::use(stamina, fruits);  // a shot at 0
    EXPECT_EQ(stamina, -1);
    EXPECT_THAT(fruits, ElementsAre(Apple, Invalid, Invalid, Invalid, Invalid));
}

TEST(StaminaStackTest, UsingACountSetAboveFullTouchesNoSlot) {
    std::int32_t stamina = 7;
    StaminaStack::Fruits fruits{Apple, Banana, Pear, Berry, Cherry};
    StaminaStack::use(stamina, fruits);
    EXPECT_EQ(stamina, 6);
    StaminaStack::use(stamina, fruits);
    StaminaStack::use(stamina, fruits);
    // 7 to 6 and 6 to 5 have no slot behind them; the step from 5 to 4 clears slot 4, the Cherry.
    EXPECT_EQ(stamina, 4);
    EXPECT_THAT(fruits, ElementsAre(Apple, Banana, Pear, Berry, Invalid));
}

}  // namespace
}  // namespace tw
