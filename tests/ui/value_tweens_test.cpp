/*
 * Checks what the concrete tweens write to their targets: colours, alpha, fill, size, offsets and
 * anchored positions. A target component is added before its tween, since the tween looks for it
 * at set-up, and tweens that convert their fields at set-up are configured on an inactive object
 * and then woken. Values are applied either directly with reset and done or by stepping
 * quarter-second frames after play. The last case covers tweens with no target, which must report
 * that and still keep time.
 */
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "ui/tween_alpha.h"
#include "ui/tween_alpha_group.h"
#include "ui/tween_alpha_sprite.h"
#include "ui/tween_color.h"
#include "ui/tween_fill.h"
#include "ui/tween_offset_min_max.h"
#include "ui/tween_position_anchored.h"
#include "ui/tween_position_anchored_c.h"
#include "ui/tween_size.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tw {
namespace {

using engine::Color;
using engine::Vector2;

// Quarter-second frames, so a tween of Duration 1 is at 0.25, 0.5, ... exactly.
class ValueTweensTest : public ::testing::Test {
protected:
    // Set before a test body runs, so its frames all have the same exact length.
    ValueTweensTest() { engine.clock().setFrameTime(0.25); }

    engine::SceneObject& makeObject(const char* name = "Widget") { return engine.scenes().createObject(name); }

    engine::RectTransform& makeRect(Vector2 anchoredPosition = Vector2(0.0f)) {
        auto& rect = makeObject().addComponent<engine::RectTransform>();
        rect.setAnchoredPosition(anchoredPosition);
        return rect;
    }

    engine::Engine engine;
};

TEST_F(ValueTweensTest, AlphaPrefersTheLabelAndKeepsTheColourItCapturedAtSetUp) {
    engine::SceneObject& both = makeObject();
    auto& label = both.addComponent<engine::TextLabel>();
    label.setColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& image = both.addComponent<engine::Image>();
    image.setColor({0.9f, 0.9f, 0.9f, 1.0f});
    // Added last, when both candidates exist. The label is chosen over the image, and its colour
    // at this point is the one later applies write back.
    auto& tween = both.addComponent<TweenAlpha>();
    EXPECT_TRUE(tween.isText());
    EXPECT_EQ(label.color().a, 1.0f);  // nothing written before the first apply

    label.setColor({1.0f, 0.0f, 0.0f, 1.0f});  // undone by the next apply
    tween.play(false);
    engine.step();
    engine.step();
    // Two frames bring the alpha to 0.5, running from 0 to 1 by default. Red, green and blue come
    // from the colour captured at set-up, so the red assigned in between is lost.
    EXPECT_EQ(label.color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    // The image that lost out to the label must not be written at all.
    EXPECT_EQ(image.color(), (Color{0.9f, 0.9f, 0.9f, 1.0f}));

    engine::SceneObject& imageOnly = makeObject();
    auto& lone = imageOnly.addComponent<engine::Image>();
    auto& fallback = imageOnly.addComponent<TweenAlpha>();
    EXPECT_FALSE(fallback.isText());
    // done(false) and reset(false) apply at once, so the two ends can be read without stepping: 1
    // at the end, 0 at the start.
    fallback.done(false);
    EXPECT_EQ(lone.color().a, 1.0f);
    fallback.reset(false);
    EXPECT_EQ(lone.color().a, 0.0f);
}

TEST_F(ValueTweensTest, ColorPrefersThePlainLabelAndShowsFromFromSetUp) {
    engine::SceneObject& object = makeObject();
    auto& image = object.addComponent<engine::Image>();
    auto& label = object.addComponent<engine::PlainTextLabel>();
    // The image was added before the label, so picking the label shows a real preference and not
    // the order of the components.
    auto& tween = object.addComponent<TweenColor>();
    const Color white = Color::white();
    EXPECT_EQ(label.color(), white);  // From's default

    tween.From = {1.0f, 0.0f, 0.0f, 1.0f};
    tween.To = {0.0f, 0.0f, 1.0f, 0.0f};
    // setTime only moves the clock; the frame after play then advances it from 0.25 to 0.5,
    // halfway from red to blue, with the alpha halfway from 1 to 0.
    tween.setTime(0.25f);
    tween.play(false);
    engine.step();
    EXPECT_TRUE(tween.isText());
    EXPECT_EQ(label.color(), (Color{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(image.color(), white);

    engine::SceneObject& imageOnly = makeObject();
    auto& lone = imageOnly.addComponent<engine::Image>();
    // Black differs from From's white default, so finding white afterwards proves that set-up
    // itself wrote to the image.
    lone.setColor(Color::black());
    auto& fallback = imageOnly.addComponent<TweenColor>();
    EXPECT_FALSE(fallback.isText());
    EXPECT_EQ(lone.color(), white);  // never played, already at From
}

TEST_F(ValueTweensTest, GroupSpriteFillAndSizeEaseTheirOneValue) {
    engine::SceneObject& object = makeObject();
    auto& group = object.addComponent<engine::CanvasGroup>();
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setColor({0.5f, 0.5f, 0.5f, 1.0f});
    auto& image = object.addComponent<engine::Image>();
    auto& rect = object.addComponent<engine::RectTransform>();
    object.addComponent<TweenAlphaGroup>();
    object.addComponent<TweenAlphaSprite>();
    object.addComponent<TweenFill>();
    auto& size = object.addComponent<TweenSize>();
    size.From = Vector2(100.0f, 40.0f);
    size.To = Vector2(200.0f, 80.0f);
    // Asking for the base type gathers the four tweens together, so one loop starts them all at
    // 0.5.
    for (UITween* tween : object.getComponents<UITween>()) {
        tween->setTime(0.5f);
        tween->play(false);
    }
    engine.step();  // 0.75
    EXPECT_EQ(group.alpha(), 0.75f);
    // Only the alpha is eased; the grey the sprite was given stays.
    EXPECT_EQ(sprite.color(), (Color{0.5f, 0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(image.fillAmount(), 0.75f);
    // Three quarters of the way: 100 + 0.75 x 100 = 175 and 40 + 0.75 x 40 = 70.
    EXPECT_EQ(rect.sizeDelta(), Vector2(175.0f, 70.0f));
}

// Set-up reads the fields, so the objects below wake only once they are set,
// as in a scene load.
TEST_F(ValueTweensTest, OffsetsResolveNegativeComponentsToAWholeScreenOnce) {
    // The screen size has to be known before the object wakes, since negative components are
    // turned into canvas units there and then.
    engine::Input::setScreenSize(1080, 1920);
    engine::SceneObject& object = makeObject();
    object.setActive(false);
    auto& rect = object.addComponent<engine::RectTransform>();
    auto& tween = object.addComponent<TweenOffsetMinMax>();
    tween.FromA = Vector2(-1.0f, 0.0f);
    tween.ToA = Vector2(0.0f, 0.0f);
    tween.FromB = Vector2(20.0f, -1.0f);
    tween.ToB = Vector2(20.0f, 30.0f);
    object.setActive(true);
    EXPECT_EQ(tween.FromA, Vector2(639.0f, 0.0f));  // 1080 / 1920 x 1136; 0 itself is kept
    // Only y was negative, so 20 is kept and -1 becomes the full height of 1136 units.
    EXPECT_EQ(tween.FromB, Vector2(20.0f, 1136.0f));

    tween.reset(false);
    EXPECT_EQ(rect.offsetMin(), Vector2(639.0f, 0.0f));
    EXPECT_EQ(rect.offsetMax(), Vector2(-20.0f, -1136.0f));  // B is an inset, written negated
    tween.done(false);
    EXPECT_EQ(rect.offsetMin(), Vector2(0.0f, 0.0f));
    // ToB holds no negative component, so (20, 30) is used as given and merely changes sign on the
    // way to offsetMax.
    EXPECT_EQ(rect.offsetMax(), Vector2(-20.0f, -30.0f));
}

TEST_F(ValueTweensTest, AnchoredRelativeSlidesFromItsStartAndLandsExactlyOnTo) {
    engine::SceneObject& object = makeObject();
    object.setActive(false);
    auto& rect = object.addComponent<engine::RectTransform>();
    // Becomes the origin of the relative move, so it must be set before the object wakes.
    rect.setAnchoredPosition(Vector2(50.0f, 100.0f));
    auto& tween = object.addComponent<TweenPositionAnchored>();
    tween.From = Vector2(0.0f, -200.0f);
    tween.To = Vector2(0.0f, 0.0f);
    tween.IsRelative = true;
    tween.TweenType = EaseType::SinCurve;  // back at From at p = 1, but the end is exact
    object.setActive(true);
    // Both ends are shifted once by the starting position: (0, -200) + (50, 100) = (50, -100), and
    // To, being zero, lands on the start itself.
    EXPECT_EQ(tween.From, Vector2(50.0f, -100.0f));
    EXPECT_EQ(tween.To, Vector2(50.0f, 100.0f));

    tween.reset(false);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(50.0f, -100.0f));
    tween.play(false);
    engine.step();  // p = 0.25: the sine's peak
    // The ease is 1 at the peak, which puts y at To's 100 after a quarter of the run. The
    // tolerance absorbs rounding in the sine.
    EXPECT_NEAR(rect.anchoredPosition().y, 100.0f, 1e-3f);
    engine.step();  // p = 0.5
    EXPECT_NEAR(rect.anchoredPosition().y, -100.0f, 1e-3f);
    // Covers 0.75, 1.0 and the frame on which the run stops. The curve alone would finish at y =
    // -100, so reading 100 shows that To is written directly.
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_EQ(rect.anchoredPosition(), Vector2(50.0f, 100.0f));

    tween.XAxis = false;  // a disabled axis keeps what it holds
    rect.setAnchoredPosition(Vector2(7.0f, 0.0f));
    tween.reset(false);
    // x stays at the 7 just assigned although From.x is 50; y is still driven and returns to -100.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(7.0f, -100.0f));
}

TEST_F(ValueTweensTest, AnchoredCurvesIgnoreTheEaseAndAreCutAtTheEnds) {
    engine::RectTransform& rect = makeRect(Vector2(3.0f, 4.0f));
    auto& tween = rect.sceneObject().addComponent<TweenPositionAnchoredC>();
    tween.From = Vector2(0.0f, 0.0f);
    tween.To = Vector2(100.0f, 10.0f);
    // A random ease would make the position unpredictable, so the exact comparisons below can only
    // hold if the curves alone decide it.
    tween.TweenType = EaseType::Random;
    tween.XCurve = engine::KeyedCurve::linear(0.0f, 0.0f, 1.0f, 2.0f);  // overshoots past p = 0.5
    tween.YCurve = engine::KeyedCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    tween.setTime(0.25f);
    tween.done(false);
    // The x curve reaches 2 at the end, which would give 200 if used as it stands; the result
    // stops at To's 100. done also overrides the time set just before.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100.0f, 10.0f));
    tween.setTime(0.25f);
    tween.play(false);
    engine.step();  // p = 0.5
    // At p = 0.5 the curves give 1 and 0.5, so x is already at 100 while y is at 5: the axes move
    // independently.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100.0f, 5.0f));
}

TEST_F(ValueTweensTest, AMissingTargetIsLoggedOnceAndEveryWriteSkipped) {
    struct Case {
        const char* type;
        // The lambdas spell out their reference return type because a deduced one would drop the
        // reference and could not yield the component living on the object.
        std::function<UITween&(engine::SceneObject&)> add;
        const char* target;
    };
    const Case cases[] = {
        {"TweenAlpha", [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenAlpha>(); },
         "text label or image"},
        {"TweenColor", [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenColor>(); },
         "plain text label or image"},
        {"TweenAlphaGroup", [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenAlphaGroup>(); },
         "canvas group"},
        {"TweenAlphaSprite", [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenAlphaSprite>(); },
         "sprite renderer"},
        {"TweenFill", [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenFill>(); }, "image"},
        {"TweenSize", [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenSize>(); },
         "RectTransform"},
        {"TweenOffsetMinMax",
         [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenOffsetMinMax>(); }, "RectTransform"},
        {"TweenPositionAnchored",
         [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenPositionAnchored>(); },
         "RectTransform"},
        {"TweenPositionAnchoredC",
         [](engine::SceneObject& o) -> UITween& { return o.addComponent<TweenPositionAnchoredC>(); },
         "RectTransform"},
    };
    for (const Case& c : cases) {
        // Opened before the tween is added, so a message written during set-up is caught, and
        // renewed per case so the count belongs to one type.
        engine::LogCapture log;
        engine::SceneObject& bare = makeObject("Bare");
        UITween& tween = c.add(bare);
        tween.resetAndPlay();
        // Five quarter-second frames cover a run of one second plus the frame that stops it. With
        // resetAndPlay before and done after, there are many chances for a repeated message.
        for (int i = 0; i < 5; ++i) engine.step();
        tween.done(true);
        // Fatal on purpose: the lines below index the first entry, which must exist.
        ASSERT_EQ(log.entries().size(), 1u) << c.type;
        EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.entries()[0].message,
                  "[" + std::string(c.type) + "] on 'Bare': no " + c.target + "; skipping its writes");
        EXPECT_FALSE(tween.isAvailable()) << c.type;  // the clock still ran to its end
    }
}

}  // namespace
}  // namespace tw
