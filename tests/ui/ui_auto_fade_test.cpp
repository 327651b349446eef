/*
 * Steps a real engine to check a notice that fades and then removes itself, and a caption that
 * fills in its own text. The fixture builds the notice inactive, sets its two times and only then
 * activates it; the fade tests follow it by frame and hold a Ref to see when the object is gone.
 * The caption test loads a small message table before its object starts.
 */
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "ui/ui_auto_fade.h"
#include "ui/ui_auto_message.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class UIAutoFadeTest : public ::testing::Test {
protected:
    // The message table is static and would outlive this engine, so it is cleared after each test.
    ~UIAutoFadeTest() override { UIMessages::reset(); }

    UIAutoFade& makeFade(float begin, float finish) {
        engine::SceneObject& object = engine.scenes().createObject("Notice");
        object.setActive(false);
        image = &object.addComponent<engine::Image>();
        // Starting from red makes the replaced tint visible; from white the check could not tell.
        image->setColor({1.0f, 0.0f, 0.0f, 1.0f});
        UIAutoFade& fade = object.addComponent<UIAutoFade>();
        fade.fadeBeginSec = begin;
        fade.fadeFinishSec = finish;
        object.setActive(true);
        return fade;
    }

    engine::Engine engine;
    engine::Image* image = nullptr;
};

TEST_F(UIAutoFadeTest, RampsOnGameTimeAndIsRemovedInTheFirstFramePastTheEnd) {
    // With begin 0 and finish 1, alpha is 1 minus the elapsed game time: 59/60 after one frame,
    // 0.5 after 30.
    UIAutoFade& fade = makeFade(0.0f, 1.0f);
    engine::Ref<engine::SceneObject> object = &fade.sceneObject();
    engine.step();
    EXPECT_EQ(image->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f - 1.0f / 60.0f})) << "white: its tint is replaced";
    while (engine.clock().frameCount() < 30) engine.step();
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    engine::Time::setTimeScale(0.0f);
    // Ten frames without game time put the clock ten ahead, so frame 70 below is the sixtieth
    // frame of the fade.
    for (int i = 0; i < 10; ++i) engine.step();
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f) << "halts with the game's time";
    engine::Time::setTimeScale(1.0f);
    // Sixty float frame times sum to just under 1 s: still there, nearly clear.
    while (engine.clock().frameCount() < 70) engine.step();
    EXPECT_TRUE(object);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-5f);
    engine.step();
    EXPECT_FALSE(object);
}

TEST_F(UIAutoFadeTest, WithoutAnImageItIsLoggedAndStillRemovedOnTime) {
    engine::SceneObject& object = engine.scenes().createObject("Bare");
    object.setActive(false);
    object.addComponent<UIAutoFade>().fadeFinishSec = 0.1f;
    object.setActive(true);
    engine::Ref<engine::SceneObject> kept = &object;
    engine::LogCapture log;
    // 0.1 s is about six frames, so eight steps pass the end.
    for (int i = 0; i < 8; ++i) engine.step();
    EXPECT_TRUE(log.contains("[UIAutoFade] 'Bare' has no image; it is removed unfaded"));
    EXPECT_FALSE(kept);
}

TEST_F(UIAutoFadeTest, AutoMessageWritesItsTextOnceAtStart) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, "id,JP,EN\n# two header lines\n60,T,Tap!\n"));
    engine::SceneObject& object = engine.scenes().createObject("Caption");
    object.setActive(false);
    auto& label = object.addComponent<engine::TextLabel>();
    object.addComponent<UIAutoMessage>().MessageID = 60;
    object.setActive(true);
    engine.step();
    EXPECT_EQ(label.text(), "Tap!");
    // If the text were written in each frame, the next step would bring "Tap!" back.
    label.setText("changed");
    engine.step();
    EXPECT_EQ(label.text(), "changed");
}

}  // namespace
}  // namespace tw
