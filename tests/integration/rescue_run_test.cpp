/*
 * Walks through one rescue from empty stamina to the roulette's prize, pressing the window's
 * buttons and following the run by window state and log.
 */
#include "tests/integration/rumblet_fixture.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw::testing {
namespace {

// The rescue as a player meets it: out of stamina, the offer, the spin and its prize.
TEST_F(RumbletPlayTest, OutOfStaminaAnAcceptedRescueSpinsAndHandsOutItsPrize) {
    Rumblet& b = ready();
    // Stamina must be empty before standup(), which then brings up the offer.
    progress().setStamina(0);
    b.standup();
    ASSERT_TRUE(b.isHowHelpActive());
    UIManagerWindow& window = *world()->getUIWindow();
    auto button = [&](const char* path) {
        return window.transform().find(path)->sceneObject().getComponent<UIButtonEX>();
    };
    // The press is held until the roulette appears and then released, since enablePress() alone
    // does not let go.
    button("HowHelp/Button00")->enablePress();
    ASSERT_TRUE(stepUntil([&] { return window.isRouletteActive(); }, 60));
    button("HowHelp/Button00")->disablePress();
    EXPECT_TRUE(log.contains("[Rumblet] rescue accepted: roulette"));
    step(30);
    button("HowHelp/Roulette")->enablePress();
    ASSERT_TRUE(stepUntil([&] { return !window.isRouletteActive(); }, 600));
    const int prize = window.getRouletteResult();
    ASSERT_GE(prize, 0);
    step();
    EXPECT_TRUE(log.contains("[Rumblet] roulette stopped on " + std::to_string(prize)));
    // The prize is not fixed, so both outcomes are accepted: 1 and 4 end the game, the others
    // restore stamina.
    if (prize == 1 || prize == 4) {
        EXPECT_TRUE(stepUntil([&] { return log.contains("[World] game over"); }, 120)) << "candies only";
    } else {
        EXPECT_TRUE(stepUntil([&] { return log.contains("[Rumblet] the run goes on"); }, 120)) << prize;
        EXPECT_GT(progress().getStamina(), 0);
    }
}

}  // namespace
}  // namespace tw::testing
