/*
 * Checks that the ring sits 30 above the apple, so y = -85 gives -55, and that apples beyond the
 * bounds get no ring. The edges x = -250, x = 250 and y = -85 still count as inside, while half a
 * unit further does not.
 */
#include "screens/hint_apple_ring.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(HintAppleRing, TheRingSitsAboveTheAppleInsideBoundsThatIncludeTheirEdges) {
    const struct {
        engine::Vector2 apple;
        std::optional<engine::Vector2> ring;
    } cases[] = {{{0, 330}, std::nullopt},        {{250, -85}, engine::Vector2(250, -55)},
                 {{-250, 320}, engine::Vector2(-250, 350)}, {{250.5f, 0}, std::nullopt},
                 {{0, -85.5f}, std::nullopt},     {{-251, 100}, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.apple.x) + ", " + ::testing::PrintToString(c.apple.y));
        EXPECT_EQ(appleRingPosition(c.apple), c.ring);
    }
}

}  // namespace
}  // namespace tw
