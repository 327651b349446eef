/*
 * Plays the prologue scene frame by frame in a real engine and checks its page turns, tap hint,
 * sounds and hand-over to the first stage. A test calls load() first, which sets the prologue
 * pointer that the other helpers use, then holds the button with press() and advances with step()
 * or stepsUntil(). Time is counted in frames at 60 to the second, so the expected delays are frame
 * counts with a tolerance of two. Class-wide state is reset before and after a test, because it
 * would otherwise carry over into the next one.
 */
#include "screens/prologue.h"

#include "app/game_modules.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

// The authored scene "Prologue", or a copy of it without "_Audio".
class PrologueTest : public ::testing::Test {
public:
    PrologueTest() {
        // Comes before the reset and the module setup, so that files they touch lie in the
        // temporary folder.
        engine::DataFolder::setCurrent(temp.path());
        resetClassWideState();
        app::addGameModules(engine);
    }
    ~PrologueTest() override {
        resetClassWideState();
        engine::DataFolder::resetCurrent();
    }

    void load(bool withAudio = true) {
        std::string scene = "Prologue";
        if (!withAudio) {
            std::string error;
            // Copies the root list, which leaves the library's own scene intact while "_Audio" is
            // removed from the copy.
            std::vector<engine::ObjectSpec> roots = *engine.library().scene("Prologue", error);
            std::erase_if(roots, [](const engine::ObjectSpec& root) { return root.name == "_Audio"; });
            engine.library().addScene("PrologueSilent", std::move(roots));
            scene = "PrologueSilent";
        }
        std::string error;
        ASSERT_TRUE(engine.scenes().loadSceneNow(scene, engine::LoadMode::Single, error)) << error;
        prologue = GameUtility::findComponent<Prologue>(engine.scenes(), "Prologue");
        ASSERT_NE(prologue, nullptr);
        // This frame counts toward the prologue's delays, which is why some tests below step one
        // frame fewer than the full time.
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    // Returns the number of frames stepped: 0 if the condition already holds, maxFrames if it was
    // not met in time. Callers notice a timeout by comparing the result with a smaller expected
    // count.
    int stepsUntil(const std::function<bool()>& done, int maxFrames = 900) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            step();
            ++frames;
        }
        return frames;
    }
    engine::SceneObject& part(std::string_view path) const {
        return prologue->transform().find(path)->sceneObject();
    }
    bool shows(std::string_view path) const { return part(path).activeInHierarchy(); }
    UIButtonEX& next() const { return *part("NextButton").getComponent<UIButtonEX>(); }
    // A finger put down on the button and held.
    void press() { next().enablePress(); }
    // Frames from a held press to the page it turns.
    int turn() {
        const int before = prologue->getPage();
        press();
        return stepsUntil([&] { return prologue->getPage() > before; });
    }
    void toTheLastPage() {
        for (int page = 1; page < Prologue::cPageCount; ++page) {
            // 100 frames exceed the 90 that a turned page needs before it takes a press. The first
            // page needs 120, and there the held press simply waits out the rest.
            step(100);
            turn();
        }
    }
    std::string panelText(int panel) const {
        return part(panel ? "PrologueText01" : "PrologueText00").getComponent<engine::TextLabel>()->text();
    }
    int sounds(std::string_view name) {
        const std::vector<std::string> lines = engine.get<engine::AudioModule>().kit().recorder().lines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // The space after the name keeps a longer sound name with the same beginning from
            // being counted. The count runs from the start of the test, so it grows from 6 to 7
            // with the last press.
            return line.starts_with("play " + std::string(name) + " ");
        }));
    }

    engine::testing::TempFolder temp;
    engine::LogCapture log;
    // Declared after the folder and the log, so the engine is destroyed while both still exist.
    engine::Engine engine;
    Prologue* prologue = nullptr;
};

TEST_F(PrologueTest, SevenPagesAlternateBetweenThePanelsAndTheIllustrationFollows) {
    load();
    EXPECT_EQ(prologue->getPage(), 1);
    EXPECT_FALSE(shows("PipIllust"));
    EXPECT_TRUE(shows("Window"));
    UIController& illust = *part("PipIllust").getComponent<UIController>();
    for (int page = 1; page < Prologue::cPageCount; ++page) {
        step(150);
        turn();
        EXPECT_EQ(prologue->getPage(), page + 1);
        if (page == 1) {
            EXPECT_TRUE(shows("PipIllust"));
            // The illustration appears with the second page but stands still until the sixth.
            EXPECT_FALSE(illust.isPlaying());
        }
        // The turn has already happened, so loop value 5 means that page 6 is up.
        if (page == 5) {
            EXPECT_TRUE(illust.isPlaying()) << "replayed with the sixth page";
        }
    }
    step(300);
    for (int page = 0; page < Prologue::cPageCount; ++page) {
        // The index starts at 0 while the log counts from 1: index 5 is odd and must read "page 6
        // of 7: message 40005 on PrologueText01".
        const std::string panel = page % 2 ? "PrologueText01" : "PrologueText00";
        EXPECT_TRUE(log.contains("[Prologue] page " + std::to_string(page + 1) + " of 7: message " +
                                 std::to_string(40000 + page) + " on " + panel));
    }
    // The seventh page has index 6 and lands on the even panel; the odd panel still holds the
    // sixth page's text.
    EXPECT_EQ(panelText(0), UIMessages::getText(40006));
    EXPECT_EQ(panelText(1), UIMessages::getText(40005));
    // Seven pages take six turns, with one sound for each turn.
    EXPECT_EQ(sounds("Pick"), 6);
    EXPECT_EQ(GameUtility::findComponent<AudioManager>(engine.scenes(), "_Audio")->getCurrentTrack(), BgmTrack::Prologue);
}

// A page comes up 0.5 s after the press that turns it.
TEST_F(PrologueTest, TheButtonIsAcceptedFromTwoSecondsThenOneAndAHalfAfterEachTurn) {
    load();
    // With the frame from load() this makes 90 frames.
    step(89);  // 1.5 s after start
    press();
    // 30 frames remain until the button is accepted at two seconds, and the page follows 30 frames
    // later.
    EXPECT_NEAR(stepsUntil([&] { return prologue->getPage() == 2; }), 30 + 30, 2);
    EXPECT_FALSE(next().isPressed()) << "the press was taken";
    press();
    // The 90 frame wait runs from the accepted press, not from the page's appearance. 30 of them
    // passed before page 2 came up, so 60 remain, plus 30 until page 3 shows.
    EXPECT_NEAR(stepsUntil([&] { return prologue->getPage() == 3; }), 60 + 30, 2);
    // Longer than the 90 + 30 frames another turn would take, so a repeated turn would show up
    // here.
    step(200);
    EXPECT_EQ(prologue->getPage(), 3) << "a held press turns one page";
}

TEST_F(PrologueTest, TheTapHintComesAfterFourSecondsThenThreeAndAHalf) {
    load();
    // Four seconds are 240 frames, less the one spent in load().
    EXPECT_NEAR(stepsUntil([&] { return shows("Tap"); }), 239, 2);
    press();
    step();
    EXPECT_FALSE(shows("Tap"));
    // The new wait also starts at the press: 210 frames are three and a half seconds. The
    // tolerance absorbs the single step above.
    EXPECT_NEAR(stepsUntil([&] { return shows("Tap"); }), 30 + 180, 2);
}

TEST_F(PrologueTest, WithoutAudioEveryPageStillTurns) {
    load(false);
    toTheLastPage();
    EXPECT_EQ(prologue->getPage(), Prologue::cPageCount);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(PrologueTest, ThePressAfterTheLastPageHandsOverToTheFirstTutorialStage) {
    load();
    toTheLastPage();
    step(100);
    press();
    step();
    EXPECT_EQ(sounds("Pick"), 7);
    EXPECT_FALSE(shows("Tap"));
    EXPECT_TRUE(log.contains("[Prologue] the story is over"));
    // Until the stage replaces the scene.
    const engine::Ref<Prologue> alive(prologue);
    for (int i = 0; i < 20 && alive; ++i) {
        press();
        step();
        if (alive) {
            EXPECT_FALSE(shows("Tap"));
        }
    }
    EXPECT_EQ(sounds("Pick"), 7) << "later presses do nothing";
    // 900 is also the limit inside stepsUntil(), so a timeout returns 900 and fails the
    // comparison.
    EXPECT_LT(stepsUntil([&] { return engine.scenes().getSceneByName("Stage1001") != nullptr; }), 900);
}

TEST_F(PrologueTest, WithoutAStageManagerTheProloguesStaysDeaf) {
    // An empty scene under this name lets the load succeed while the manager stays absent. It must
    // be registered before the prologue asks for it.
    engine.library().addScene("StageManager", {});
    load();
    toTheLastPage();
    step(100);
    press();
    step(10);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("[Prologue] no _StageManager after loading the scene StageManager"));
    // Well past the delay of the tap hint, so a prologue that still listened would show it again.
    step(300);
    EXPECT_EQ(prologue->getPage(), Prologue::cPageCount);
    EXPECT_FALSE(shows("Tap"));
}

}  // namespace
}  // namespace tw::testing
