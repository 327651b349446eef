#include "tests/bosses/boss_hawk_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using engine::Vector3;
using testing::BossHawkTest;

// Each case leaves one thing the hawk looks up out of the stage: the hawk
// names it once and plays on without what needs it. The walk: the intro's
// tap, a shot, a rest ahead, a shot past the retreat limit, the ball onto
// the perch and the defeat's second.
TEST_F(BossHawkTest, AStageWithoutOneOfItsNamedObjectsPlaysOnAndNamesIt) {
    const struct {
        const char* without;
        const char* named;
    } cases[] = {
        {"_World", "\"_World\""},           {"DangerCircle", "\"DangerCircle\""}, {"DefeatEffect", "\"DefeatEffect\""},
        {"EventCamera", "\"EventCamera\""}, {"EventCamera2", "\"EventCamera2\""}, {"collider", "collider"},
        {"TobichiliKun", "TobichiliKun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.without);
        log.clear();
        BossHawk& hawk = hawkStage(c.without);
        const bool hasWorld = std::string_view(c.without) != "_World";
        ASSERT_TRUE(stepUntil([&] { return hub->getRumblet()->isCharaState(hasWorld ? CharaState::Freeze : CharaState::Idle); }));
        if (hasWorld) {
            script("down 70 0 540 1500\nup 72 0");
            ASSERT_TRUE(stepUntil([&] { return log.contains("[BossHawk] releases the ball"); }));
        }
        frame(CharaState::Shoot, on(-2.0f));
        frame(CharaState::Idle, on(-10.0f));
        frame(CharaState::Shoot, on(-34.0f));
        frame(CharaState::Shoot, cPerch + Vector3(0.0f, 0.0f, 1.0f));
        step(70);
        hawk.enableEventCamera2();
        EXPECT_EQ(linesWith(std::string("[BossHawk] no ") + c.named), 1);
        if (!hasWorld) {
            EXPECT_EQ(hawk.transform().position(), cHawkStart) << "does nothing";
            EXPECT_FALSE(log.contains("[BossHawk] holds the ball"));
            continue;
        }
        EXPECT_TRUE(log.contains("[BossHawk] beaten"));
        EXPECT_TRUE(log.contains("[BossHawk] Hawk joins the members"));
        EXPECT_TRUE(log.contains("[World] game over on stage 75"));
        EXPECT_TRUE(progress().isOwned(RumbletID::Hawk));
        EXPECT_EQ(hawkObject->activeSelf(), std::string_view(c.without) != "TobichiliKun")
            << "without a fly-off piece the beaten hawk is switched off";
        if (eventCamera2) {
            EXPECT_TRUE(eventCamera2->activeSelf());
        }
    }
}

// The ball gone while the intro holds it: a tap on no ball is no tap, and
// after the hint the intro goes on without the ball's calls.
TEST_F(BossHawkTest, TheIntroAndTheFrameGoOnWithoutABall) {
    for (const bool hintSeen : {true, false}) {
        SCOPED_TRACE(hintSeen);
        log.clear();
        hawkStage("", hintSeen);
        ASSERT_TRUE(introHolds());
        engine.scenes().destroy(hub->getRumblet()->sceneObject());
        const Vector3 hovering = hawk().position();
        script("down 70 0 540 1500\nup 72 0");
        step(80);
        if (!hintSeen) {
            ASSERT_TRUE(readHint());
        }
        step();
        EXPECT_EQ(log.contains("[BossHawk] releases the ball"), !hintSeen);
        EXPECT_EQ(eventCamera->activeSelf(), hintSeen);
        EXPECT_EQ(hawk().position(), hovering) << "no ball, no move";
    }
}

}  // namespace
}  // namespace tw
