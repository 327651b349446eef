/*
 * Follows a page through showing, exit and hiding under its visibility controller. invoke shows
 * the page and plays the tweens with the entry task number; finish plays those with the exit
 * number and starts a wait, after which the page is deactivated. The tests measure that wait by
 * counting frames until the page is inactive. The wait follows the scaled game clock while the
 * tweens do not, which is why the two can come apart.
 */
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "tests/ui/recording_tween.h"
#include "ui/ui_visible_controller.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::RecordingTween;

// A page with an entry tween (task 1, 0.2 s) and two exit tweens (task 2,
// 0.1 s and 0.5 s), hidden on its first frame.
class UIVisibleControllerTest : public ::testing::Test {
protected:
    // The page stays inactive until the tweens and both task numbers are in place, so the
    // controller wakes with its final settings. The single frame afterwards lets it hide the page,
    // which is where the tests begin.
    UIVisibleControllerTest() {
        page.setActive(false);
        entry = &addTween(1, 0.2f);
        exitShort = &addTween(2, 0.1f);
        exitLong = &addTween(2, 0.5f);
        controller = &page.addComponent<UIVisibleController>();
        controller->InvokeTaskID = 1;
        controller->FinishTaskID = 2;
        page.setActive(true);
        engine.step();
    }

    RecordingTween& addTween(std::int32_t taskId, float duration) {
        auto& tween = page.addComponent<RecordingTween>();
        tween.TaskID = taskId;
        tween.Duration = duration;
        return tween;
    }

    // Frames until the page hides, up to a limit.
    int framesUntilHidden(int limit = 120) {
        // The count starts at 1 because the page is looked at after a step; -1 means it was still
        // active after the last permitted frame.
        for (int frames = 1; frames <= limit; ++frames) {
            engine.step();
            if (!page.activeSelf()) return frames;
        }
        return -1;
    }

    engine::Engine engine;
    // Must stay below the engine member: members are initialised in declaration order, and this
    // initialiser already uses the engine.
    engine::SceneObject& page = engine.scenes().createObject("Page");
    RecordingTween* entry = nullptr;
    RecordingTween* exitShort = nullptr;
    RecordingTween* exitLong = nullptr;
    UIVisibleController* controller = nullptr;
};

TEST_F(UIVisibleControllerTest, StartsHiddenAndInvokeShowsWithTheEntryTweens) {
    EXPECT_FALSE(page.activeSelf());
    EXPECT_FALSE(controller->isNearFinish());
    controller->invoke();
    EXPECT_TRUE(page.activeSelf());
    EXPECT_TRUE(entry->isAvailable());
    EXPECT_FALSE(exitLong->isAvailable());
    // True straight after invoke, with the entry tween still at its start; it does not wait for an
    // exit to begin.
    EXPECT_TRUE(controller->isNearFinish());
}

TEST_F(UIVisibleControllerTest, FinishHidesWhenTheLongestExitTweenHasHadItsTime) {
    controller->invoke();
    controller->finish();
    EXPECT_TRUE(exitShort->isAvailable());
    EXPECT_TRUE(exitLong->isAvailable());
    EXPECT_EQ(framesUntilHidden(), 30);  // 0.5 s at 60 frames a second
}

TEST_F(UIVisibleControllerTest, InvokeWhileFinishingDoesNothingAndDoneThenInvokeShowsAgain) {
    controller->invoke();
    controller->finish();
    engine.step();
    // Emptying the record makes a play caused by the ignored invoke visible. The 29 frames below
    // plus the one already stepped make the full 30, so the wait was not restarted either.
    entry->plays.clear();
    controller->invoke();
    EXPECT_TRUE(entry->plays.empty());
    EXPECT_EQ(framesUntilHidden(), 29);

    controller->invoke();
    controller->finish();
    // done hides the page without a frame and puts the exit tween at its end, 0.5.
    controller->done();
    EXPECT_FALSE(page.activeSelf());
    EXPECT_EQ(exitLong->getTime(), 0.5f);
    controller->invoke();
    EXPECT_TRUE(page.activeSelf());
    EXPECT_EQ(framesUntilHidden(60), -1);  // the stopped exit does not hide it later
}

TEST_F(UIVisibleControllerTest, ExitWaitsOnTheGameClock) {
    controller->invoke();
    controller->finish();
    engine.clock().setTimeScale(0.0f);
    // Sixty frames are a full second, twice the longest exit, yet the page stays because its wait
    // sees no scaled time.
    EXPECT_EQ(framesUntilHidden(60), -1);
    EXPECT_FALSE(exitLong->isAvailable());  // the tweens ran to their end meanwhile
    engine.clock().setTimeScale(1.0f);
    EXPECT_GT(framesUntilHidden(), 0);
}

TEST_F(UIVisibleControllerTest, WithoutExitTweensFinishHidesOnTheNextFrame) {
    engine::SceneObject& bare = engine.scenes().createObject("Bare");
    auto& plain = bare.addComponent<UIVisibleController>();
    // No tween on this object carries the number 9, so there is no duration to wait for; the page
    // still lives until the next frame.
    plain.FinishTaskID = 9;
    engine.step();
    plain.invoke();
    plain.finish();
    EXPECT_TRUE(bare.activeSelf());
    engine.step();
    EXPECT_FALSE(bare.activeSelf());
}

TEST_F(UIVisibleControllerTest, SecondFinishRestartsTheExitAndTheFirstWaitStillHides) {
    controller->invoke();
    controller->finish();
    for (int i = 0; i < 10; ++i) engine.step();
    controller->finish();
    EXPECT_EQ(exitLong->getTime(), 0.0f);
    // Ten frames had passed before the second finish, so 10 + 20 = 30 matches the first wait. The
    // page therefore hides while the restarted 0.5 s tween is only about two thirds through.
    EXPECT_EQ(framesUntilHidden(), 20);
}

}  // namespace
}  // namespace tw
