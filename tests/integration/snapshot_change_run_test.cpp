/*
 * Presses the HUD's snapshot and character-change buttons during play and checks the game's state
 * while each screen is open and after it closes. A snapshot takes the HUD from Idle to Snap and
 * stops game time until its Back button is tapped. A character change takes it to Menu and freezes
 * the ball until a card is picked or the back key cancels.
 */
#include "ball/rumblet_manager.h"
#include "engine/base/time.h"
#include "screens/ui_chara_select.h"
#include "tests/integration/interaction_fixture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class SnapshotRunTest : public testing::InteractionTest {
protected:
    engine::SceneObject* window() {
        engine::SceneObject* snapshot = engine.scenes().findObject("SnapshotObj");
        engine::Transform* found = snapshot ? snapshot->transform().find("UISnapshot") : nullptr;
        // Null when the scenes hold no SnapshotObj or it has no UISnapshot child, so a test
        // asserts on the window before using it.
        return found ? &found->sceneObject() : nullptr;
    }
};

TEST_F(SnapshotRunTest, GameTimeStopsWhileOpenAndTheHudReturnsAtScaleOne) {
    ready();
    engine::Time::setTimeScale(0.5f);  // a slow motion elsewhere in the game
    tap("ButtonSnap", 1);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->activeInHierarchy());
    EXPECT_TRUE(hud().isState(UIState::Snap));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    for (const char* hidden : {"ButtonSnap", "ButtonChange", "ButtonRotate", "ButtonMove", "Lives"}) {
        EXPECT_FALSE(shows(hidden)) << hidden;
    }
    const float gameTime = engine::Time::time();
    step(20);
    EXPECT_EQ(engine::Time::time(), gameTime);
    // Unset here and set in the check after Back: it is the end of a snapshot that records the
    // bit, not its start.
    EXPECT_FALSE(progress().isProgress(0x2000000));

    tapSnapshotBack();
    EXPECT_FALSE(window()->activeInHierarchy());
    EXPECT_TRUE(hud().isState(UIState::Idle));
    // One, not the 0.5 set before the window opened: closing does not bring back an earlier scale.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    for (const char* back : {"ButtonSnap", "ButtonChange", "ButtonRotate", "ButtonMove", "Lives"}) {
        EXPECT_TRUE(shows(back)) << back;
    }
    EXPECT_TRUE(progress().isProgress(0x2000000));
    EXPECT_FALSE(button("ButtonSnap").isPressed()) << "the tap that ended the window starts nothing";

    // Cleared so that the last check reads the second snapshot's lines alone.
    log.clear();
    tap("ButtonSnap", 1);  // a second snapshot reuses the window
    EXPECT_TRUE(hud().isState(UIState::Snap));
    tapSnapshotBack();
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_FALSE(logged("[SequenceData] progress saved")) << "the bit is saved once";
}

// Taken while the ball rolls with its skill unused, the panel comes back.
TEST_F(SnapshotRunTest, DuringARollTheSkillPanelShowsAgainAfter) {
    ready();
    ball()->setCharaState(CharaState::Shoot);
    ASSERT_FALSE(ball()->isSkillDone());
    // Hidden by hand first, so the panel can't pass the last check merely by having been left
    // showing.
    hud().hideSkillInGame();
    tap("ButtonSnap", 1);
    ASSERT_TRUE(hud().isState(UIState::Snap));
    EXPECT_FALSE(shows("SkillInGame"));
    tapSnapshotBack();
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_TRUE(shows("SkillInGame"));
}

TEST_F(SnapshotRunTest, WithoutItsTemplateTheSnapshotDoesNotStart) {
    ready();
    hud().pfSnapshot = nullptr;
    tap("ButtonSnap", 1);
    EXPECT_TRUE(hud().isState(UIState::Idle));
    // A start that fails must not leave the game paused with no window to close.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(logged("[UIManager2D] seq_Snapshot: no snapshot window"));
}

class CharaChangeRunTest : public testing::InteractionTest {};

TEST_F(CharaChangeRunTest, APickSwapsTheBallAndOnlyTheNewOneIsUnfrozen) {
    ready();
    // Kept to compare addresses. After the pick it is not dereferenced, as the old ball may be
    // gone by then.
    Rumblet* before = ball();
    tap("ButtonChange", 1);
    EXPECT_TRUE(hud().isState(UIState::Menu));
    EXPECT_TRUE(before->isCharaState(CharaState::Freeze));
    EXPECT_TRUE(hud().isCharaSelectActive());
    EXPECT_FALSE(shows("ButtonChange/Rumblet"));
    play({{0, "down 1 " + xy(at("CharaSelect/CharaButtons/Chara01"))}, {1, "up 1"}});
    ASSERT_TRUE(stepUntil([&] { return !hud().isCharaSelectActive(); }, 10)) << "a tap on Usa's card picks her";
    EXPECT_TRUE(hud().isState(UIState::Menu)) << "until a frame after the panel closed";
    step(2);
    EXPECT_TRUE(hud().isState(UIState::Idle));
    Rumblet* now = ball();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, before);
    EXPECT_EQ(now->getRumbletID(), RumbletID::Usa);
    // The world must hand out the same new ball that the test finds, not the one it replaced.
    EXPECT_EQ(world()->getRumblet(), now);
    EXPECT_TRUE(now->isCharaState(CharaState::Idle));
    EXPECT_TRUE(shows("ButtonChange/Rumblet"));
}

TEST_F(CharaChangeRunTest, TheBackKeyCancelsAndKeepsTheBall) {
    ready();
    Rumblet* before = ball();
    tap("ButtonChange", 1);
    ASSERT_TRUE(hud().isCharaSelectActive());
    backKey();
    step(2);
    EXPECT_TRUE(hud().isState(UIState::Idle));
    // Cancelling keeps the very same ball and takes it from Freeze back to Idle.
    EXPECT_EQ(ball(), before);
    EXPECT_TRUE(before->isCharaState(CharaState::Idle));
}

}  // namespace
}  // namespace tw
