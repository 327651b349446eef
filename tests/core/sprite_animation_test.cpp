/*
 * Runs a SpriteAnimation on an Image with a fixed frame time and compares the name of the
 * displayed sprite after each engine step. Time gathers from frame to frame, and a sprite changes
 * once a whole interval is reached; with the default interval that takes two frames of 0.1 s. The
 * tests cover stopping, looping, long frames, a halted time scale, done and reset, and an empty
 * list.
 */
#include "core/sprite_animation.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<engine::Sprite> sprites(int count) {
    std::vector<engine::Sprite> list;
    for (int i = 0; i < count; ++i) list.push_back({.name = "s" + std::to_string(i), .width = 8, .height = 8});
    return list;
}

class SpriteAnimationTest : public ::testing::Test {
protected:
    // A playing flip-book on an image, made inactive first so the fields are in before set-up.
    SpriteAnimation& flipBook(int count, bool loop) {
        engine::SceneObject& object = engine.scenes().createObject("Face");
        object.setActive(false);
        image = &object.addComponent<engine::Image>();
        SpriteAnimation& animation = object.addComponent<SpriteAnimation>();
        animation.Sprites = sprites(count);
        animation.IsLoopSprite = loop;
        // Far longer than the frames any test here runs, so the tween does not end while the
        // sprites are being checked.
        animation.Duration = 100.0f;
        animation.PlayOnAwake = true;
        object.setActive(true);
        return animation;
    }

    // Steps before it reads, so the first name is the sprite after one frame, not the one shown at
    // set-up. Needs flipBook to have set image.
    std::vector<std::string> shown(int frames) {
        std::vector<std::string> names;
        for (int i = 0; i < frames; ++i) {
            engine.step();
            names.push_back(image->sprite().name);
        }
        return names;
    }

    engine::Engine engine;
    engine::Image* image = nullptr;
};

TEST_F(SpriteAnimationTest, ThreeSpritesWithoutLoopStepEveryIntervalThenStopOnTheLast) {
    engine.clock().setFrameTime(0.1);
    SpriteAnimation& animation = flipBook(3, false);
    EXPECT_EQ(image->sprite().name, "s0");  // shown at set-up
    // 0.1 s is short of an interval, 0.2 s reaches s1 and 0.4 s reaches s2, which then stays.
    EXPECT_THAT(shown(8), ElementsAre("s0", "s1", "s1", "s2", "s2", "s2", "s2", "s2"));
    EXPECT_EQ(animation.getFrame(), -1);
    EXPECT_TRUE(animation.isAvailable());  // the tween itself plays on
}

TEST_F(SpriteAnimationTest, OneLoopingSpriteStaysOnShow) {
    engine.clock().setFrameTime(0.1);
    flipBook(1, true);
    // 0.7 s spans several intervals, so the index wraps from the only sprite back to itself.
    EXPECT_THAT(shown(7), ElementsAreArray(std::vector<std::string>(7, "s0")));
}

TEST_F(SpriteAnimationTest, ALongFrameStepsOneSpriteAndTheRestCatchesUpNextFrame) {
    // 2.5 intervals in one frame; the engine caps a frame's delta, so the intervals are short.
    engine.clock().setFrameTime(0.25);
    SpriteAnimation& animation = flipBook(4, true);
    animation.WaitSec = 0.1f;
    EXPECT_THAT(shown(1), ElementsAre("s1"));  // 0.15 s left gathered
    engine.clock().setFrameTime(0.01);
    // 0.15 + 0.01 = 0.16 s pays for one step and leaves 0.06 s; the next frame makes that 0.07 s.
    EXPECT_THAT(shown(2), ElementsAre("s2", "s2"));  // the catch-up, then 0.07 s, short of an interval
}

TEST_F(SpriteAnimationTest, LoopWrapsToTheFirstAndStandsStillAtTimeScaleZero) {
    engine.clock().setFrameTime(0.2);
    flipBook(2, true);
    EXPECT_THAT(shown(3), ElementsAre("s1", "s0", "s1"));
    engine::Time::setTimeScale(0.0f);
    EXPECT_THAT(shown(3), ElementsAre("s1", "s1", "s1"));
    // The time scale is static and shared with later tests, so it has to go back to 1.
    engine::Time::setTimeScale(1.0f);
}

TEST_F(SpriteAnimationTest, DoneShowsTheLastAndStopsUntilAReset) {
    engine.clock().setFrameTime(0.1);
    SpriteAnimation& animation = flipBook(3, true);
    shown(1);
    // Goes to the last sprite even though this flip-book loops, and the frame index becomes -1.
    animation.done(false);
    EXPECT_EQ(image->sprite().name, "s2");
    EXPECT_EQ(animation.getFrame(), -1);
    animation.play(false);
    EXPECT_THAT(shown(3), ElementsAre("s2", "s2", "s2"));  // playing again does not restart it
    animation.resetAndPlay();
    EXPECT_EQ(image->sprite().name, "s0");
    // The reset also drops gathered time: the first 0.1 s still shows s0, where a leftover would
    // bring s1 a frame early.
    EXPECT_THAT(shown(2), ElementsAre("s0", "s1"));
}

TEST_F(SpriteAnimationTest, EmptySpriteListShowsNothingAndLogsOnce) {
    // Capturing starts before flipBook, because set-up may already log. Set-up, five frames, done
    // and a restart together must give one warning.
    engine::LogCapture log;
    engine.clock().setFrameTime(0.1);
    SpriteAnimation& animation = flipBook(0, false);
    shown(5);
    animation.done(false);
    animation.resetAndPlay();
    EXPECT_TRUE(image->sprite().empty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[SpriteAnimation] 'Face' has no sprites"));
}

}  // namespace
}  // namespace tw
