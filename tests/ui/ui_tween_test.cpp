/*
 * Pins down the clock of the base tween through a recording subclass that notes the time and
 * progress of its applies. A tween is set up, started with play, reset or done, and then moved on
 * by stepping the engine a quarter of a second per frame. The recorded times show both which
 * values were applied and on how many frames, so a surplus or missing apply fails as well as a
 * wrong one. Runs forward and back, loops, degenerate durations and the awake, enable and disable
 * paths are covered.
 */
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "tests/ui/recording_tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingTween;

// Quarter-second frames, so the times below are exact in float32.
class UITweenTest : public ::testing::Test {
protected:
    UITweenTest() { engine.clock().setFrameTime(0.25); }

    RecordingTween& makeTween(float duration = 1.0f, bool loop = false) {
        auto& tween = engine.scenes().createObject("Tween").addComponent<RecordingTween>();
        tween.Duration = duration;
        tween.IsLoop = loop;
        return tween;
    }

    // Clears the record first, so applies made directly by reset, done or resetAndPlay before the
    // call do not appear in the result; it holds only what the stepped frames applied.
    std::vector<float> stepAndRecord(RecordingTween& tween, int frames) {
        tween.applies.clear();
        for (int i = 0; i < frames; ++i) engine.step();
        return tween.appliedTimes();
    }

    engine::Engine engine;
};

TEST_F(UITweenTest, ForwardRunAppliesEachFrameThenTheEndOnceMoreAsItStops) {
    RecordingTween& tween = makeTween();
    tween.play(false);
    // Seven frames give five applies: the fourth reaches 1.0, the fifth applies 1.0 again and
    // stops, and the last two add nothing.
    EXPECT_THAT(stepAndRecord(tween, 7), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f, 1.0f));
    EXPECT_FALSE(tween.isAvailable());
}

TEST_F(UITweenTest, ReverseRunStopsOnTheFrameThatReachesZero) {
    RecordingTween& tween = makeTween();
    tween.play(true);
    // A reverse run starts at Duration, so the first frame shows 0.75. Unlike the forward run it
    // has no repeated end value: the fourth frame applies 0 and stops, leaving two silent frames.
    EXPECT_THAT(stepAndRecord(tween, 6), ElementsAre(0.75f, 0.5f, 0.25f, 0.0f));
    EXPECT_FALSE(tween.isAvailable());
}

TEST_F(UITweenTest, RunsOnUnscaledTimeWhileTheGameIsStopped) {
    RecordingTween& tween = makeTween();
    engine.clock().setTimeScale(0.0f);
    tween.play(false);
    EXPECT_THAT(stepAndRecord(tween, 2), ElementsAre(0.25f, 0.5f));
}

TEST_F(UITweenTest, PlayResetAndDoneFollowTheirRules) {
    struct Case {
        const char* name;
        void (*prepare)(RecordingTween&);
        std::vector<float> expected;  // applied over the next three frames
    };
    // Times are listed for stepped frames only. For example, done(false) leaves the time at 1.0
    // and play(false) does not rewind, so the next frame applies 1.0 and stops.
    const Case cases[] = {
        {"play(false) after a finished run applies the end once",
         [](RecordingTween& t) { t.done(false); t.play(false); }, {1.0f}},
        {"resetAndPlay replays from 0", [](RecordingTween& t) { t.done(false); t.resetAndPlay(); },
         {0.25f, 0.5f, 0.75f}},
        {"reset(true) then play(false) stops on the next frame",
         [](RecordingTween& t) { t.reset(true); t.play(false); }, {1.0f}},
        {"play(true) starts from Duration wherever it was",
         [](RecordingTween& t) { t.setTime(0.25f); t.play(true); }, {0.75f, 0.5f, 0.25f}},
        {"pause then play(false) resumes", [](RecordingTween& t) { t.setTime(0.5f); t.play(false); t.pause(); t.play(false); },
         {0.75f, 1.0f, 1.0f}},
        {"setTime on a stopped tween applies nothing", [](RecordingTween& t) { t.setTime(0.5f); }, {}},
    };
    for (const Case& c : cases) {
        RecordingTween& tween = makeTween();
        c.prepare(tween);
        EXPECT_EQ(stepAndRecord(tween, 3), c.expected) << c.name;
        // A tween still running here would otherwise be stepped along with the following cases.
        engine.scenes().destroy(tween.sceneObject());
    }
}

TEST_F(UITweenTest, ResetAndDoneApplyTheirNewTimeAtOnce) {
    RecordingTween& tween = makeTween();
    tween.reset(true);
    tween.done(false);
    tween.done(true);
    tween.resetAndPlay();
    // No frame is stepped, so the four values come from the calls themselves: reset(true) and
    // done(false) go to Duration, done(true) and resetAndPlay go to 0.
    EXPECT_THAT(tween.appliedTimes(), ElementsAre(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(tween.isAvailable());
}

TEST_F(UITweenTest, LoopWrapsByOneDurationAndFoldsLongFramesBackInRange) {
    RecordingTween& loop = makeTween(1.0f, true);
    loop.play(false);
    // The fourth frame keeps 1.0 rather than folding it to 0; the fifth would be 1.25 and wraps to
    // 0.25.
    EXPECT_THAT(stepAndRecord(loop, 6), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f));

    RecordingTween& reverse = makeTween(1.0f, true);
    reverse.play(true);
    // Going back, the fourth frame would land on 0 and shows 1.0 instead, so a reverse loop does
    // not apply 0 here.
    EXPECT_THAT(stepAndRecord(reverse, 5), ElementsAre(0.75f, 0.5f, 0.25f, 1.0f, 0.75f));

    // Frames of 0.25 s over a tenth of a second: never beyond Duration.
    for (bool backwards : {false, true}) {
        RecordingTween& shortLoop = makeTween(0.1f, true);
        shortLoop.play(backwards);
        // Taking off one Duration is not enough here: 0.25 - 0.1 = 0.15 is still past 0.1, so the
        // time has to be folded further.
        for (float time : stepAndRecord(shortLoop, 8)) {
            EXPECT_GE(time, 0.0f);
            EXPECT_LE(time, 0.1f);
        }
        EXPECT_TRUE(shortLoop.isAvailable());
    }
}

TEST_F(UITweenTest, ZeroOrNegativeDurationShowsTheEndValueNeverNaN) {
    for (float duration : {0.0f, -1.0f}) {
        for (bool loop : {false, true}) {
            RecordingTween& tween = makeTween(duration, loop);
            tween.play(false);
            tween.resetAndPlay();
            engine.step();
            // Without this guard an empty record would let the loop below pass without checking
            // anything.
            ASSERT_FALSE(tween.applies.empty());
            for (const RecordingTween::Apply& a : tween.applies) {
                EXPECT_EQ(a.progress, 1.0f) << duration;
                EXPECT_EQ(a.time, 0.0f) << duration;
            }
            // After one frame a plain tween has stopped, while a looping one keeps running even
            // with no length to run over.
            EXPECT_EQ(tween.isAvailable(), loop);
        }
    }
}

TEST_F(UITweenTest, PlayOnAwakeStartsAndPlayOnEnableRewindsOnEveryEnable) {
    engine::SceneObject& object = engine.scenes().createObject("Flags");
    object.setActive(false);
    auto& onAwake = object.addComponent<RecordingTween>();
    onAwake.PlayOnAwake = true;
    auto& onEnable = object.addComponent<RecordingTween>();
    onEnable.PlayOnEnable = true;
    // The flags are set while the object is inactive, because waking and enabling are what act on
    // them.
    object.setActive(true);
    EXPECT_TRUE(onAwake.isAvailable());
    EXPECT_THAT(onAwake.applies, IsEmpty());
    EXPECT_THAT(onEnable.appliedTimes(), ElementsAre(0.0f));

    stepAndRecord(onEnable, 2);
    object.setActive(false);
    object.setActive(true);
    // The two stepped frames and the rewind share one record, as nothing clears it in between:
    // 0.25, 0.5, then 0 applied by the enable itself.
    EXPECT_THAT(onEnable.appliedTimes(), ElementsAre(0.25f, 0.5f, 0.0f));
    EXPECT_EQ(onEnable.getTime(), 0.0f);
}

TEST_F(UITweenTest, DisabledTweenHoldsItsTimeAndContinuesWhenEnabled) {
    RecordingTween& tween = makeTween();
    tween.play(false);
    engine.step();
    tween.setEnabled(false);
    EXPECT_THAT(stepAndRecord(tween, 2), IsEmpty());
    tween.setEnabled(true);
    // The two disabled frames are not caught up: the time goes from 0.25 to 0.5, not to 1.0.
    EXPECT_THAT(stepAndRecord(tween, 1), ElementsAre(0.5f));
}

}  // namespace
}  // namespace tw
