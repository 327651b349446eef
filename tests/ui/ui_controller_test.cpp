/*
 * Drives lists of tween tasks through a real engine and checks in which frame each entry takes
 * effect. Tweens that record their plays stand on a second object linked through mUIChain, so a
 * test can hide the panel and still read them. makeController() sets up tweens and list while the
 * panel is inactive, and the test then steps frames and compares the recorded frames, the current
 * index and the tweens' times. The later tests cover the switcher, which picks among several
 * controllers on one object by id.
 */
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "tests/ui/recording_tween.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingTween;
using Type = TweenTaskType;

// Returns the plays of one direction only, so a test that expects none in reverse has to ask for
// that direction as well.
std::vector<std::int64_t> playFrames(const RecordingTween& tween, bool reverse = false) {
    std::vector<std::int64_t> frames;
    for (const RecordingTween::Play& p : tween.plays) {
        if (p.reverse == reverse) frames.push_back(p.frame);
    }
    return frames;
}

// A controller on "Panel" with one recording tween per task id on a chained
// object, so hiding the panel does not stop them.
class UIControllerTest : public ::testing::Test {
protected:
    // The tweens and the list are complete before the panel is switched on. PlayOnAwake and
    // DisableOnAwake can still be set on the returned controller, as they take effect in its first
    // frame. With several durations, task 1 gets one tween for each.
    UIController& makeController(std::vector<TweenTask> tasks, std::vector<float> task1Durations = {1.0f},
                                 float task2Duration = 1.0f) {
        for (float duration : task1Durations) addTween(1, duration);
        addTween(2, task2Duration);
        panel.setActive(false);
        auto& controller = panel.addComponent<UIController>();
        controller.TaskList = std::move(tasks);
        controller.mUIChain = {&chain};
        panel.setActive(true);
        return controller;
    }

    RecordingTween& addTween(std::int32_t taskId, float duration) {
        auto& tween = chain.addComponent<RecordingTween>();
        tween.TaskID = taskId;
        tween.Duration = duration;
        // Keeps the latest tween of the id: after durations 0.3 and 0.49, task1 is the one of 0.49
        // s.
        if (taskId == 1) task1 = &tween;
        if (taskId == 2) task2 = &tween;
        return tween;
    }

    void stepTo(std::int64_t frame) {
        while (engine::Time::frameCount() < frame) engine.step();
    }

    // Must stay the first member: the references below are initialised from it, and members are
    // built in the order of their declaration.
    engine::Engine engine;
    engine::SceneObject& panel = engine.scenes().createObject("Panel");
    engine::SceneObject& chain = engine.scenes().createObject("Chain");
    RecordingTween* task1 = nullptr;
    RecordingTween* task2 = nullptr;
};

TEST_F(UIControllerTest, WaitPassesOnTheFirstFrameAtItsDeadlineAndTheNextEntryRunsAFrameLater) {
    UIController& controller =
        makeController({{Type::DoTask, 1}, {Type::Wait, 30}, {Type::DoTask, 2}, {Type::Disable, 0}});
    controller.PlayOnAwake = true;
    stepTo(31);  // frame 1 at 1/60 s: the deadline is 1/60 + 0.50001 s, past frame 31's clock
    EXPECT_THAT(playFrames(*task1), ElementsAre(1));
    EXPECT_THAT(playFrames(*task2), IsEmpty());
    EXPECT_EQ(controller.getCurrentTask(), 1);
    stepTo(32);
    EXPECT_EQ(controller.getCurrentTask(), 2);
    EXPECT_THAT(playFrames(*task2), IsEmpty());
    stepTo(33);
    EXPECT_THAT(playFrames(*task2), ElementsAre(33));
    EXPECT_FALSE(panel.activeSelf());  // Disable runs in the same frame
    EXPECT_EQ(controller.getCurrentTask(), 3);
}

TEST_F(UIControllerTest, WaitsNeverEndAtTimeScaleZero) {
    UIController& controller = makeController({{Type::DoTask, 1}, {Type::Wait, 30}, {Type::DoTask, 2}});
    controller.PlayOnAwake = true;
    // 120 frames are two seconds of unscaled time, four times the wait, but the scaled clock the
    // wait reads stands still.
    engine.clock().setTimeScale(0.0f);
    stepTo(120);
    EXPECT_THAT(playFrames(*task1), ElementsAre(1));
    EXPECT_THAT(playFrames(*task2), IsEmpty());
    EXPECT_GT(task1->getTime(), 0.5f);  // the tweens still run on unscaled time
}

TEST_F(UIControllerTest, ReversePlayStartsWithTheLastTaskBackward) {
    UIController& controller = makeController({{Type::DoTask, 1}, {Type::Wait, 30}, {Type::DoTask, 2}});
    engine.step();
    // Called after frame 1, so the backward play begins in frame 2. The wait then runs to 2/60 +
    // 0.50001 s, just past the clock of frame 32; it passes in 33, and task 1 follows in 34.
    controller.resetAndPlay(true);
    engine.step();
    EXPECT_THAT(playFrames(*task2, true), ElementsAre(2));
    EXPECT_THAT(playFrames(*task1, true), IsEmpty());
    stepTo(40);
    EXPECT_THAT(playFrames(*task1, true), ElementsAre(34));
    EXPECT_EQ(controller.getCurrentTask(), -1);
    EXPECT_TRUE(controller.isPlaying());  // idles off the start
}

TEST_F(UIControllerTest, ReversePlayParksOnAFinalDisableWithTheTweensAtTheirEnds) {
    UIController& controller =
        makeController({{Type::DoTask, 1}, {Type::Wait, 30}, {Type::DoTask, 2}, {Type::Disable, 0}});
    engine.step();
    // Hides the panel first, so that finding it active below proves that the play showed it.
    controller.setActive(false);
    controller.resetAndPlay(true);
    stepTo(10);
    EXPECT_TRUE(panel.activeSelf());
    // Index 3 is the Disable entry itself. Played backward it is met first and holds the list
    // there, so no tween is started, while the rewind has already put task 2 at its end.
    EXPECT_EQ(controller.getCurrentTask(), 3);
    EXPECT_THAT(task1->plays, IsEmpty());
    EXPECT_THAT(task2->plays, IsEmpty());
    EXPECT_EQ(task2->getTime(), 1.0f);
}

TEST_F(UIControllerTest, WaitUntilWaitsForTheLongestTweenOfTheEntryBefore) {
    // The wait ends at 1/60 + 0.49 = 0.5067 s, between frame 30 at 0.5 s and frame 31 at 0.5167 s,
    // clear of rounding. Going by the 0.3 s tween instead would start task 2 about eleven frames
    // sooner.
    UIController& controller =
        makeController({{Type::DoTask, 1}, {Type::WaitUntil, 0}, {Type::DoTask, 2}}, {0.3f, 0.49f});
    controller.PlayOnAwake = true;
    stepTo(60);
    // Frame 1 + 0.49 s falls within frame 31; task 2 follows a frame after the wait passes.
    EXPECT_THAT(playFrames(*task2), ElementsAre(32));
}

TEST_F(UIControllerTest, WaitUntilWithNoEntryBeforeItWaitsZero) {
    struct Case {
        std::vector<TweenTask> tasks;
        bool reverse;
        std::int64_t expectedFrame;  // of task 1's play
    };
    // Started after frame 1: the wait starts on 2, passes on 3, task 1 plays on 4.
    const Case cases[] = {
        {{{Type::WaitUntil, 0}, {Type::DoTask, 1}}, false, 4},
        {{{Type::DoTask, 1}, {Type::WaitUntil, 0}}, true, 4},
    };
    for (const Case& c : cases) {
        // A new engine for each case starts the frame count over, so both cases can expect the
        // same frame number.
        engine::Engine fresh;
        engine::SceneObject& object = fresh.scenes().createObject("Solo");
        auto& tween = object.addComponent<RecordingTween>();
        tween.TaskID = 1;
        auto& controller = object.addComponent<UIController>();
        controller.TaskList = c.tasks;
        fresh.step();
        controller.resetAndPlay(c.reverse);
        for (int i = 0; i < 5; ++i) fresh.step();
        EXPECT_THAT(playFrames(tween, c.reverse), ElementsAre(c.expectedFrame)) << c.reverse;
    }
}

TEST_F(UIControllerTest, ResetRewindsAgainstPlayingOrderSoTheFirstEntryWins) {
    // Both entries write to the same tween. A forward reset goes from the last entry to the first:
    // ReverseTask sends the tween to its end, then DoTask puts it back to 0 facing forward, the
    // state the first play needs.
    UIController& controller = makeController({{Type::DoTask, 1}, {Type::ReverseTask, 1}});
    engine.step();
    controller.reset(false, false);
    EXPECT_EQ(task1->getTime(), 0.0f);
    EXPECT_FALSE(task1->isReverse());
    // In reverse the ReverseTask entry plays first, so task 1 is rewound forward.
    controller.reset(true, false);
    EXPECT_EQ(task1->getTime(), 0.0f);
    EXPECT_FALSE(task1->isReverse());
}

TEST_F(UIControllerTest, DoneSendsPlayEntriesToTheirEndsAndSkipsDoneEntries) {
    UIController& controller =
        makeController({{Type::DoTask, 1}, {Type::ReverseTask, 2}, {Type::DoneTask, 3}});
    RecordingTween& task3 = addTween(3, 1.0f);
    engine.step();
    // Halfway is neither end of the tween, so a write by the skipped entry would show.
    task3.setTime(0.5f);
    controller.done(false);
    EXPECT_EQ(task1->getTime(), 1.0f);
    // A ReverseTask entry finishes at the tween's start, so its end state is 0 and not the
    // duration.
    EXPECT_EQ(task2->getTime(), 0.0f);
    EXPECT_EQ(task3.getTime(), 0.5f);
    EXPECT_EQ(controller.getCurrentTask(), 2);
    EXPECT_FALSE(controller.isPlaying());
}

TEST_F(UIControllerTest, LoopRewindsAndRestartsFromTheFirstEntryOnTheNextFrame) {
    // The one-frame wait ends at 2/60 + 0.00001 s, just past the clock of frame 2. One round
    // therefore takes four frames, and the next start after 9 would be 13, beyond the frames
    // stepped here.
    UIController& controller = makeController({{Type::DoTask, 1}, {Type::Wait, 1}, {Type::Loop, 0}});
    controller.PlayOnAwake = true;
    stepTo(12);
    // Wait 1 frame passes on frame 3, Loop runs on 4, the list restarts on 5.
    EXPECT_THAT(playFrames(*task1), ElementsAre(1, 5, 9));
}

TEST_F(UIControllerTest, NoneParksAndDisableOnAwakeHidesTheObject) {
    UIController& controller = makeController({{Type::None, 0}, {Type::DoTask, 1}});
    controller.DisableOnAwake = true;
    engine.step();
    EXPECT_FALSE(panel.activeSelf());
    // play() shows the object that the first frame hid, then the list stays on its None entry at
    // index 0, so task 1 is not reached.
    controller.play(false);
    stepTo(5);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_THAT(task1->plays, IsEmpty());
    EXPECT_EQ(controller.getCurrentTask(), 0);
}

TEST_F(UIControllerTest, TotalTimeSumsTheWaits) {
    UIController& first =
        makeController({{Type::DoTask, 1}, {Type::WaitUntil, 0}, {Type::Wait, 30}}, {0.3f, 0.8f}, 0.4f);
    // The WaitUntil counts the longer tween, 0.8 s, and the Wait adds 30/60 + 0.00001 s.
    EXPECT_NEAR(first.calcTotalTime(), 1.30001f, 1e-6f);
    // Here the WaitUntil follows task 2 and takes its 0.4 s; with the Wait's 0.50001 s that makes
    // 0.90001.
    first.TaskList = {{Type::DoTask, 1}, {Type::Wait, 30}, {Type::DoTask, 2}, {Type::WaitUntil, 0}};
    EXPECT_NEAR(first.calcTotalTime(), 0.90001f, 1e-6f);
    // With no entry before it the WaitUntil counts zero, and task 2's own length is left out
    // because no wait follows it.
    first.TaskList = {{Type::WaitUntil, 0}, {Type::DoTask, 2}};
    EXPECT_EQ(first.calcTotalTime(), 0.0f);
}

TEST_F(UIControllerTest, EmptyListIdlesAndOnlyShowsTheObject) {
    UIController& controller = makeController({});
    engine.step();
    controller.setActive(false);
    // The last index of an empty list is -1, the same value a backward play ends on, so there is
    // no entry to run.
    controller.reset(true, false);
    EXPECT_EQ(controller.getCurrentTask(), -1);
    controller.play(true);
    EXPECT_EQ(controller.getCurrentTask(), -1);
    EXPECT_TRUE(panel.activeSelf());
    engine.step();
    EXPECT_TRUE(controller.isPlaying());
}

TEST_F(UIControllerTest, ChildImageIsEnabledExactlyWhenItGetsASprite) {
    UIController& controller = makeController({});
    engine::SceneObject& frame = engine.scenes().createObject("Frame", &panel.transform());
    auto& icon = engine.scenes().createObject("Icon", &frame.transform()).addComponent<engine::Image>();
    const engine::Sprite star{.name = "star", .width = 8, .height = 8};

    controller.setChildImage("Frame/Icon", {});
    EXPECT_FALSE(icon.enabled());
    controller.setChildImage("Frame/Icon", star);
    EXPECT_TRUE(icon.enabled());
    EXPECT_EQ(icon.sprite(), star);
    // A path to an object without an image and a path to no object are both ignored, and the icon
    // set before stays as it was.
    controller.setChildImage("Frame", {});  // no image there
    controller.setChildImage("Missing", {});
    EXPECT_TRUE(icon.enabled());
}

class SwitcherTest : public ::testing::Test {
protected:
    UIController& addController(std::int32_t id) {
        auto& controller = holder.addComponent<UIController>();
        controller.ControllerID = id;
        // No tween with this id is added, as these tests only look at whether a controller is
        // playing.
        controller.TaskList = {{Type::DoTask, id}};
        return controller;
    }

    engine::Engine engine;
    engine::SceneObject& holder = engine.scenes().createObject("Emotes");
};

TEST_F(SwitcherTest, SwitchPlaysOneAndRewindsTheOthers) {
    holder.setActive(false);
    UIController& a = addController(1);
    UIController& b = addController(2);
    auto& switcher = holder.addComponent<UIControllerSwitcher>();
    holder.setActive(true);
    engine.step();
    switcher.switchAnimation(2);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    // An unknown id matches no controller, so each of the two counts as one of the others and is
    // stopped.
    switcher.switchAnimation(99);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    switcher.playAnimation(1, true);
    EXPECT_TRUE(a.isPlaying());
}

TEST_F(SwitcherTest, UnknownAndRepeatedIdsAreLoggedAndChangeNothing) {
    // Captured before the holder is switched on, since the repeated id is reported while the
    // switcher wakes.
    engine::LogCapture log;
    holder.setActive(false);
    UIController& a = addController(1);
    UIController& repeated = addController(1);
    UIController& later = addController(3);
    auto& switcher = holder.addComponent<UIControllerSwitcher>();
    holder.setActive(true);
    EXPECT_TRUE(log.contains("[UIControllerSwitcher] two controllers with id 1 on 'Emotes'"));

    switcher.playAnimation(3, false);  // registration stopped at the repeat
    EXPECT_TRUE(log.contains("[UIControllerSwitcher] no controller with id 3"));
    EXPECT_FALSE(later.isPlaying());
    // The first controller with the repeated id stays registered and is the one that plays.
    switcher.switchAnimation(1);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(repeated.isPlaying());
}

// A panel a screen hid at its start and shows later: its controller's first
// frame comes after the screen's call and must not stop or rewind it.
TEST_F(UIControllerTest, DrivenBeforeItsFirstFrameKeepsWhatItWasAsked) {
    UIController& played = makeController({{Type::DoTask, 1}, {Type::WaitUntil, 0}, {Type::DoTask, 2}});
    // Asked for before any step, so the controller's first frame is still to come. Task 1 must
    // play in frame 1 and not again by frame 3, while its tween of 1 s keeps the WaitUntil from
    // passing.
    played.resetAndPlay(false);
    stepTo(3);
    EXPECT_TRUE(played.isPlaying());
    EXPECT_THAT(playFrames(*task1), ElementsAre(1));
}

}  // namespace
}  // namespace tw
