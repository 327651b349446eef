/*
 * Plays the blink and toggle tweens on a lamp object and reads the result from the enabled flags
 * of its renderer. The blink is followed frame by frame against game time, while the toggles are
 * driven by reset, play and done.
 */
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "ui/tween_blink.h"
#include "ui/tween_toggle2_renderer.h"
#include "ui/tween_toggle_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;

// Eighth-second frames, so every time below is exact in float32.
class BlinkToggleTweensTest : public ::testing::Test {
protected:
    BlinkToggleTweensTest() { engine.clock().setFrameTime(0.125); }

    engine::Engine engine;
    // This and the renderer refer into the engine, so they must stay declared after it.
    engine::SceneObject& object = engine.scenes().createObject("Lamp");
    engine::MeshRenderer& renderer = object.addComponent<engine::MeshRenderer>();
};

TEST_F(BlinkToggleTweensTest, BlinkShowsUntilWaitThenTogglesEveryInterval) {
    auto& image = object.addComponent<engine::Image>();
    auto& blink = object.addComponent<TweenBlink>();
    blink.Wait = 0.5f;
    blink.Interval = 0.25f;
    // Far longer than the ten frames stepped below (1.25 s), so the tween does not end in the
    // middle of the pattern.
    blink.Duration = 10.0f;
    engine.step();
    // Switched off first, so the check after the call proves that starting the blink shows the
    // lamp again.
    renderer.setEnabled(false);
    blink.resetAndPlay();  // at game time t
    EXPECT_TRUE(renderer.enabled());
    const float t = engine::Time::time();
    std::vector<int> shown;  // per frame, from t + 0.125 to t + 1.25
    // A switch counts on the very frame that reaches its time: the fourth frame is at t + 4 x
    // 0.125 = t + 0.5 and is already hidden.
    for (int i = 0; i < 10; ++i) {
        engine.step();
        EXPECT_EQ(image.enabled(), renderer.enabled());
        shown.push_back(renderer.enabled() ? 1 : 0);
    }
    // Hidden from t + 0.5, shown from t + 0.75, hidden from t + 1, shown from t + 1.25.
    EXPECT_THAT(shown, ElementsAre(1, 1, 1, 0, 0, 1, 1, 0, 0, 1));
    EXPECT_EQ(engine::Time::time(), t + 1.25f);

    // The last frame left both shown, so it is this call that hides them.
    blink.done(false);
    EXPECT_FALSE(renderer.enabled());
    EXPECT_FALSE(image.enabled());
}

TEST_F(BlinkToggleTweensTest, BlinkHoldsAtTimeScaleZeroWhileItsTweenTimeRunsOut) {
    auto& blink = object.addComponent<TweenBlink>();
    blink.Wait = 0.125f;
    blink.Duration = 0.375f;
    engine.clock().setTimeScale(0.0f);
    blink.resetAndPlay();
    // Five frames are 0.625 s of unscaled time, past the Duration of 0.375, so the tween ends;
    // game time stands still, so Wait is never reached and the lamp stays on.
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_TRUE(renderer.enabled());
    EXPECT_FALSE(blink.isAvailable());
}

TEST_F(BlinkToggleTweensTest, ToggleRendererSwitchesOnTheRawTime) {
    auto& toggle = object.addComponent<TweenToggleRenderer>();
    toggle.From = false;
    toggle.To = true;
    toggle.Duration = 0.375f;
    toggle.reset(false);
    EXPECT_FALSE(renderer.enabled());
    toggle.play(false);
    engine.step();  // first frame of the run
    // One frame is a third of the run, and the renderer is on already: anything above 0 gives To,
    // without waiting for the end.
    EXPECT_TRUE(renderer.enabled());
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_TRUE(renderer.enabled());  // after the run too

    // Backwards from 1 in steps of a third: two frames leave a third, still on, and the third
    // frame gets to 0, where From applies.
    toggle.play(true);
    engine.step();
    engine.step();
    EXPECT_TRUE(renderer.enabled());
    engine.step();  // reaches 0
    EXPECT_FALSE(renderer.enabled());
}

TEST_F(BlinkToggleTweensTest, Toggle2SwapsItsRendererWithThePartners) {
    engine::SceneObject& partner = engine.scenes().createObject("Partner");
    auto& other = partner.addComponent<engine::MeshRenderer>();
    // Kept inactive until ToggleWith is set, so the toggle never wakes without its partner.
    object.setActive(false);
    auto& toggle = object.addComponent<TweenToggle2Renderer>();
    toggle.ToggleWith = &partner;
    object.setActive(true);

    toggle.reset(false);
    EXPECT_TRUE(renderer.enabled());
    EXPECT_FALSE(other.enabled());
    toggle.done(false);
    EXPECT_FALSE(renderer.enabled());
    EXPECT_TRUE(other.enabled());
    toggle.done(true);
    EXPECT_TRUE(renderer.enabled());
    EXPECT_FALSE(other.enabled());
}

}  // namespace
}  // namespace tw
