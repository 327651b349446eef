#include "home/party_select_touch.h"

#include "core/world.h"
#include "tests/home/home_hub_fixture.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

using PartySelectTouchTest = HomeHubTest;

// The first asks the input it began with, the second whichever ball is
// current when it asks: a drink may have changed the ball meanwhile.
TEST_F(PartySelectTouchTest, TheRumbletFormFollowsTheCurrentBall) {
    bootHub();
    const PartySelectTouch touch(*home, ball->getInput());
    finger.down();
    step();
    EXPECT_TRUE(touch.isInputPressed());
    EXPECT_TRUE(touch.isRumbletInputPressed());
    step();
    EXPECT_FALSE(touch.isInputPressed()) << "only the frame a touch begins";
    EXPECT_FALSE(touch.isRumbletInputPressed());
    finger.up();
    step();

    Rumblet& next = makeBall("Pip2");
    world->rebindPip(&next);
    scenes.destroy(ball->sceneObject());
    step();
    finger.down();
    step();
    EXPECT_FALSE(touch.isInputPressed()) << "the old ball's input is gone";
    EXPECT_TRUE(touch.isRumbletInputPressed());
}

}  // namespace
}  // namespace tw::testing
