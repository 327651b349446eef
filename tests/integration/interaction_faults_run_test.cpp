/*
 * Takes away a panel, a template or the ball around a HUD interaction and checks that the HUD
 * returns to Idle with a line in the log. The first test breaks the part before the interaction
 * starts, the second destroys the ball while it runs. Both go through tables of cases and load the
 * stage anew for each, since the damage would otherwise carry over.
 */
#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/integration/interaction_fixture.h"
#include "ui/ui_manager_window.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

// What the HUD outlives: a panel or a ball gone while an interaction would
// run or runs. Each leaves one line and the HUD idle, never a frozen ball.
class InteractionFaultsRunTest : public testing::InteractionTest {};

TEST_F(InteractionFaultsRunTest, AMissingPanelKeepsTheInteractionFromStarting) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> start;
        const char* line;
    };
    // Two cases destroy the object in the scene; the snapshot case clears the HUD's template
    // instead, as its window is made from that.
    const Case cases[] = {
        {"GameMenu", [this] { engine.scenes().destroy(part("GameMenu")); },
         [this] { backKey(); }, "[UIManager2D] seq_Menu: no game menu panel"},
        {"CharaSelect", [this] { engine.scenes().destroy(part("CharaSelect")); },
         [this] { tap("ButtonChange", 1); }, "[UIManager2D] seq_ChangeChara: the character select did not open"},
        {"SnapshotTemplate", [this] { hud().pfSnapshot = nullptr; },
         [this] { tap("ButtonSnap", 1); }, "[UIManager2D] seq_Snapshot: no snapshot window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ready();
        c.breakIt();
        step();
        c.start();
        step(2);
        EXPECT_TRUE(hud().isState(UIState::Idle));
        EXPECT_TRUE(ball()->isCharaState(CharaState::Idle));
        EXPECT_TRUE(logged(c.line));
        // An interaction given up at its start must not leave the game's time slowed or stopped.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(shows("ButtonChange/Rumblet"));
        EXPECT_EQ(part("ButtonRotate").getComponent<engine::RectTransform>()->anchoredPosition().y, 90.0f)
            << "the side buttons stay in";
        log.clear();
    }
}

TEST_F(InteractionFaultsRunTest, TheBallGoneMidInteractionEndsItWithALine) {
    struct Case {
        const char* name;
        std::function<void()> start;
        const char* line;
        // Does nothing unless a case needs one more input after the ball is gone.
        std::function<void()> finish = [] {};
    };
    // Rotate plans the lift for frame 20 but steps 2 frames, so the finger is still down when the
    // ball goes. Change is still waiting in its panel then and notices the loss after the back key
    // has closed it.
    const Case cases[] = {
        {"Move", [this] { tap("ButtonMove"); }, "[UIManager2D] seq_Move: the ball, its camera or input is gone"},
        {"Menu", [this] { backKey(); }, "[UIManager2D] seq_Menu: the panel, the ball or its input is gone"},
        {"Rotate", [this] { play({{0, "down 1 " + xy(at("ButtonRotate"))}, {20, "up 1"}}); step(2); },
         "[UIManager2D] seq_RotateCamera: the camera or the input is gone"},
        {"Change", [this] { tap("ButtonChange", 1); }, "[UIManager2D] seq_ChangeChara: no ball after the panel closed",
         [this] { backKey(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ready();
        c.start();
        // The interaction must really be running, or the Idle check at the end would prove
        // nothing.
        ASSERT_FALSE(hud().isState(UIState::Idle));
        engine.scenes().destroy(ball()->sceneObject());
        step();
        c.finish();
        // Long enough for the lift planned at frame 20 in the Rotate case to be played as well.
        step(30);
        EXPECT_TRUE(hud().isState(UIState::Idle));
        EXPECT_TRUE(logged(c.line));
        log.clear();
    }
}

}  // namespace
}  // namespace tw
