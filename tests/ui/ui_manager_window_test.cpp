/*
 * Checks the window root's set-up and the dialogs it passes calls on to: the mini window, the help
 * window with its roulette and the member level. The fixture tests open a dialog through the root,
 * step, press a button found by its path and read the result back from the root. The last two
 * tests build an engine by hand and run the root without a World, first as a bare object and then
 * from its template.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_how_help.h"
#include "tests/ui/window_fixture.h"

#include <string>

namespace tw::testing {
namespace {

// A screen size and the width the talk label must take on it: 560 on 640 by 1136, but 500 on 1080
// by 2340, which is narrower for its height.
struct Screen {
    int width;
    int height;
    float labelWidth;
};

class WindowSetupTest : public WindowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(WindowSetupTest, AfterTheFirstFrameEverythingIsClosedAndTheLabelFitsTheScreen) {
    boot(GetParam().width, GetParam().height);
    EXPECT_EQ(window->getAnswerNum(), -1);
    EXPECT_EQ(window->getWindowMode(), 0);
    EXPECT_FALSE(window->isTalking());
    EXPECT_FALSE(window->isAsking());
    for (const char* path : {"TalkWindow", "Choise01/Video4Choise", "Choise00", "Choise01", "Choise02", "MiniWindow",
                             "HowHelp", "MemberLevel"}) {
        EXPECT_FALSE(shows(path)) << path;
    }
    EXPECT_FLOAT_EQ(part("TalkWindow/SubText").getComponent<engine::RectTransform>()->sizeDelta().x,
                    GetParam().labelWidth);
    EXPECT_EQ(window->getWorld(), world);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowSetupTest,
                         ::testing::Values(Screen{640, 1136, 560.0f}, Screen{1080, 2340, 500.0f}));

class WindowDialogsTest : public WindowTest {};

TEST_F(WindowDialogsTest, SetVisibleSwitchesTheCanvasOnly) {
    boot();
    window->talk(18);
    window->setVisible(false);
    EXPECT_FALSE(window->getComponent<engine::Canvas>()->enabled());
    // Opening and eight letters take 46 frames, so 60 are enough for the whole text, provided the
    // reveal does not depend on the canvas.
    step(60);
    EXPECT_TRUE(window->isTalking());
    EXPECT_EQ(talkText(), "abcdefgh") << "the reveal ran on unseen";
    window->setVisible(true);
    EXPECT_TRUE(window->getComponent<engine::Canvas>()->enabled());
}

TEST_F(WindowDialogsTest, TheMiniWindowChoiceAnswersByItsButtonsAndTheBackKey) {
    boot();
    struct Case {
        const char* name;
        bool back;
        int button;  // -1 none
        // Disables the left button before the press; the right one must still answer 1.
        bool disableFirst;
        int answer;
    };
    // Unlike the buttons of ask, these run in the order of the answers: left is 0, right is 1. The
    // back key gives 0, the same as the left.
    const Case cases[] = {
        {"left", false, 0, false, 0},
        {"right", false, 1, false, 1},
        {"back key", true, -1, false, 0},
        {"right with the left disabled", false, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->invokeChoise(10, 20, 21, false);
        window->disableChoise(c.disableFirst, false);
        EXPECT_TRUE(window->isMiniActive());
        // From the second case on an old answer is there, so -1 shows that opening the window
        // again wipes it.
        EXPECT_EQ(window->getMiniAnswerNum(), -1);
        EXPECT_TRUE(shows("MiniWindow/Button01"));
        EXPECT_EQ(part("MiniWindow/Button00").getComponent<UIButtonEX>()->getSubText()->text(), "A");
        step();
        if (c.back) finger.back();
        if (c.button >= 0) part(c.button ? "MiniWindow/Button01" : "MiniWindow/Button00").getComponent<UIButtonEX>()->enablePress();
        step();
        EXPECT_EQ(window->getMiniAnswerNum(), c.answer);
        EXPECT_FALSE(window->isMiniActive());
        EXPECT_EQ(sounds("Select"), 1);
        EXPECT_TRUE(log.contains("[UIManagerWindow] mini window closed, answer " + std::to_string(c.answer)));
        // For callers the window is closed in the frame of the press; its parts get these 18
        // further frames to disappear.
        step(18);
        EXPECT_FALSE(shows("MiniWindow"));
    }

    window->invokeChoise(10, 20, 21, true);
    window->disableChoise(true, false);
    step();
    // Pressing the disabled left button gives a beep in place of the select sound, and the window
    // goes on waiting.
    part("MiniWindow/Button00").getComponent<UIButtonEX>()->enablePress();
    step();
    EXPECT_TRUE(window->isMiniActive()) << "a disabled button is ignored";
    EXPECT_EQ(sounds("Beep"), 1);
    // Closes without a choice, so the answer stays -1, whereas the back key would have made it 0.
    window->quitChoise();
    step();
    EXPECT_FALSE(window->isMiniActive());
    EXPECT_EQ(window->getMiniAnswerNum(), -1);
}

TEST_F(WindowDialogsTest, TheMemberLevelClosesAtTheFirstTouch) {
    boot();
    window->invokeMemberLevel(world);
    EXPECT_TRUE(window->isMemberLevelActive());
    EXPECT_TRUE(shows("MemberLevel"));
    EXPECT_EQ(sounds("Show"), 1);
    step(30);
    finger.back();  // skips the count
    step(2);
    finger.back();  // closes
    // The steps are limited to 60. A smaller count means that the window did close and the steps
    // did not merely run out.
    EXPECT_TRUE(stepsUntil([&] { return !window->isMemberLevelActive(); }, 60) < 60);
    EXPECT_TRUE(log.contains("[UIManagerWindow] member level closed"));
}

TEST_F(WindowDialogsTest, TheRescueCallsReachTheWindowBelowTheRoot) {
    boot();
    const UIHowHelp& help = *part("HowHelp").getComponent<UIHowHelp>();
    window->invokeHowHelp(false);
    EXPECT_TRUE(window->isHowHelpActive());
    // Asked of the component as well, so that the root's answer is known to match the window it
    // stands for.
    EXPECT_TRUE(help.isActive());
    part("HowHelp/Button00").getComponent<UIButtonEX>()->enablePress();
    step(2);
    EXPECT_EQ(window->getHowAnswerNum(), 0);
    EXPECT_TRUE(stepsUntil([&] { return !window->isHowHelpActive(); }, 30) < 30);
    // A press lasts until it is taken off. Left on, this one would still be down when the roulette
    // opens under the same HowHelp object.
    part("HowHelp/Button00").getComponent<UIButtonEX>()->disablePress();

    window->invokeRoulette();
    EXPECT_TRUE(window->isRouletteActive());
    // The root must hand on the component's own result; the log line below has to carry the same
    // number.
    EXPECT_EQ(window->getRouletteResult(), help.getRouletteResult());
    part("HowHelp/Roulette").getComponent<UIButtonEX>()->enablePress();
    EXPECT_TRUE(stepsUntil([&] { return !window->isRouletteActive(); }) < 600);
    EXPECT_TRUE(log.contains("[UIManagerWindow] roulette closed, sector " +
                             std::to_string(window->getRouletteResult())));
}

TEST(WindowRootTest, ARootWithoutItsPartsOrAWorldAnswersClosedAndDoesNothing) {
    engine::Engine engine;
    app::addGameModules(engine);
    // Created before the root, so that it catches the lines written during set-up.
    engine::LogCapture log;
    // A bare object under the root's name, with no dialogs below it and no World in the scene.
    engine::SceneObject& object = engine.scenes().createObject("UIRootWindow");
    object.setActive(false);
    UIManagerWindow& window = object.addComponent<UIManagerWindow>();
    object.setActive(true);
    engine.step();
    for (const char* dialog : {"MiniWindow", "HowHelp", "MemberLevel"}) {
        EXPECT_TRUE(log.contains(std::string("[UIManagerWindow] no ") + dialog + " under UIRootWindow"));
    }
    // The set-up has reported the missing dialogs by now. The calls below must do nothing and add
    // no line, so the count has to be the same after them.
    const int lines = static_cast<int>(log.entries().size());
    window.invokeChoise(10, 20, 21, false);
    window.quitChoise();
    window.disableChoise(true, true);
    window.invokeHowHelp(true);
    window.invokeRoulette();
    window.invokeMemberLevel(nullptr);
    EXPECT_EQ(static_cast<int>(log.entries().size()), lines) << "said once, at set-up";
    EXPECT_FALSE(window.isMiniActive());
    EXPECT_EQ(window.getMiniAnswerNum(), -1);
    EXPECT_FALSE(window.isHowHelpActive());
    EXPECT_EQ(window.getHowAnswerNum(), -1);
    EXPECT_FALSE(window.isRouletteActive());
    EXPECT_EQ(window.getRouletteResult(), -1);
    EXPECT_FALSE(window.isMemberLevelActive());

    // What needs the World gives up with a line in the log: the audio is null and neither score is
    // shown.
    EXPECT_EQ(window.getAudio(), nullptr);
    window.setStageScore();
    window.setGameScore();
    EXPECT_TRUE(log.contains("[UIManagerWindow] no World: no audio"));
    EXPECT_TRUE(log.contains("[UIManagerWindow] no World: no stage score"));
    EXPECT_TRUE(log.contains("[UIManagerWindow] no World: no game score"));
}

TEST(WindowRootTest, WithoutAWorldTheAuthoredRootTalksSilentlyAndItsDialogsStillOpen) {
    engine::Engine engine;
    app::addGameModules(engine);
    FingerInput finger;
    // The input source is a static setting, so the test puts in its own finger here and has to
    // take it out again at the end.
    engine::Input::setSource(&finger);
    engine::LogCapture log;
    engine::SceneObject* root = engine.scenes().instantiate(*engine.library().getTemplate("UIRootWindow"));
    ASSERT_NE(root, nullptr);
    UIManagerWindow& window = *root->getComponent<UIManagerWindow>();
    engine.step();
    window.talk(12);
    // 30 frames to open the window and one more for the empty message 12, after which the talk
    // waits for a touch.
    for (int i = 0; i < 31; ++i) engine.step();
    EXPECT_TRUE(log.contains("[UIManagerWindow] talk without a ball: the window's own touch input"));
    EXPECT_TRUE(window.isTalking());
    finger.down();
    engine.step();
    EXPECT_FALSE(window.isTalking()) << "the root's own input saw the tap";
    finger.up();
    engine.step();

    // The stage score needs a World and opens nothing here, while a plain choice does not need one
    // and brings up the mini window.
    window.setStageScore();
    EXPECT_FALSE(window.isMiniActive()) << "no World, no score";
    window.invokeChoise(10, 20, 21, false);
    EXPECT_TRUE(window.isMiniActive());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    // The finger is a local variable; without this the static input would keep pointing at it
    // after the test has returned.
    engine::Input::setSource(nullptr);
}

}  // namespace
}  // namespace tw::testing
