/*
 * Checks a round or rectangular button by feeding it scripted fingers and reading its state frame
 * by frame. play() takes lines holding an action, a frame, a finger and, for down and move, a
 * pixel position; stepping the engine then carries the script out, and the tests read the press,
 * the click, the touch area or the object's scale. The screen size is set before the canvas is
 * made. The animation tests build their own button on an inactive object, because its controllers
 * have to be in place when it wakes.
 */
#include "ui/ui_button_ex.h"

#include "tests/engine/ui/ui_fixture.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tw {
namespace {

using engine::Vector2;
using engine::Vector3;

// 1440 x 2560: 0.4444 units a pixel, the canvas centre at (720, 1280). The
// button sits there with a circle of 80 units, 180 pixels.
class UIButtonEXTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        engine::Input::setScreenSize(1440, 2560);
        canvas = &makeCanvas("Canvas");
        button = &addButton("Button", {});
    }

    UIButtonEX& addButton(std::string name, const engine::testing::RectSpec& spec) {
        engine::Image& image = makeImage(canvas->sceneObject(), std::move(name), spec);
        auto& made = image.sceneObject().addComponent<UIButtonEX>();
        made.cRadius = 80.0f;
        return made;
    }

    Vector3 scale() const { return button->getTransform()->localScale(); }

    engine::Canvas* canvas = nullptr;
    UIButtonEX* button = nullptr;
};

struct PointerCase {
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    const char* script;
    const char* seen;  // frames 1 to 8: "P" pressed, "-" not
    // Runs after frame 2's step but before that frame's press is read, so its effect already shows
    // in the second character of the result.
    std::function<void(UIButtonEX&)> atFrame2 = {};

    // GoogleTest finds this overload by argument lookup and prints the case's name in failures
    // instead of the raw bytes of the struct.
    friend void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }
};

class UIButtonEXPointer : public UIButtonEXTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(UIButtonEXPointer, PressedFollowsTheFingerByTheRules) {
    const PointerCase& c = GetParam();
    play(c.script);
    std::string seen;
    for (int frame = 1; frame <= 8; ++frame) {
        engine.step();
        if (frame == 2 && c.atFrame2) c.atFrame2(*button);
        seen += button->isPressed() ? "P" : "-";
    }
    EXPECT_EQ(seen, c.seen);
}

// Sliding 420 pixels from the centre, well past the 180 pixel radius, does not end a press; the
// lift in frame 5 does. With two fingers the press ends when the first lifts in frame 4, though
// the second stays down until 6. Losing interactability keeps a running press, while disablePress
// drops it until the next down in frame 7. A down 220 pixels from the centre misses.
const PointerCase cPointerCases[] = {
    {"Held", "down 2 0 720 1280\nup 6 0", "-PPPP---"},
    {"SlidOff", "down 2 0 720 1280\nmove 3 0 720 1700\nup 5 0", "-PPP----"},
    {"DisablePressWhileHeld", "down 2 0 720 1280\nup 5 0\ndown 7 0 720 1280\nup 8 0", "------P-",
     [](UIButtonEX& b) { b.disablePress(); }},
    {"TwoFingersTheFirstLifts", "down 2 0 720 1280\ndown 3 1 740 1280\nup 4 0\nup 6 1", "-PP-----"},
    {"NotInteractable", "down 2 0 720 1280\nup 4 0", "-PP-----", [](UIButtonEX& b) { b.setInteractable(false); }},
    {"BesideTheCircle", "down 2 0 720 1500\nup 4 0", "--------"},
};
INSTANTIATE_TEST_SUITE_P(Cases, UIButtonEXPointer, ::testing::ValuesIn(cPointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A component updating after the pointer pass sees the click in the lift
// frame only, and never on a non-interactable button.
class TouchWatcher : public engine::Component {
public:
    // Borrowed, and read by update() without a null check, so it must be set before the next step.
    UIButtonEX* watched = nullptr;
    std::vector<std::int64_t> touchedFrames;

protected:
    void update() override {
        if (watched->isTouched()) touchedFrames.push_back(engine::Time::frameCount());
    }
};

TEST_F(UIButtonEXTest, TouchedOnlyInTheFrameOfTheClickAndOnlyWhenInteractable) {
    auto& watcher = canvas->sceneObject().addComponent<TouchWatcher>();
    watcher.watched = button;
    // The three clicks end in frames 4, 7 and 10. The button is switched off after frame 8, so the
    // last click must leave no entry.
    play("down 2 0 720 1280\nup 4 0\ndown 6 0 720 1280\nup 7 0\ndown 9 0 720 1280\nup 10 0");
    stepTo(8);
    button->setInteractable(false);
    stepTo(12);
    EXPECT_EQ(watcher.touchedFrames, (std::vector<std::int64_t>{4, 7}));
}

TEST_F(UIButtonEXTest, TouchAreaEdgesAreThoseOfTheCircleAndTheHalfOpenRectangle) {
    stepTo(1);  // the start converts the area to pixels
    // The larger ratio wins: 640 / 1440 = 0.4444 against 1136 / 2560 = 0.44375, so 80 units become
    // 180 pixels.
    const float ratio = std::max(640.0f / 1440.0f, 1136.0f / 2560.0f);
    const float r = 80.0f / ratio;
    const Vector2 c{720.0f, 1280.0f};
    EXPECT_TRUE(button->touchAreaContains(c + Vector2{r - 0.01f, 0.0f}));
    EXPECT_FALSE(button->touchAreaContains(c + Vector2{r, 0.0f}));
    EXPECT_FALSE(button->touchAreaContains(c + Vector2{0.0f, -r}));

    UIButtonEX& rect = addButton("Rect", {.anchoredPosition = {0, -400}});
    // The shape is set before the step below, since the button's first frame turns it into pixels.
    rect.cButtonType = ButtonType::Rect;
    rect.cRatio = 0.5f;
    rect.cCenterOffset = {40.0f, 0.0f, 99.0f};  // z plays no part
    engine.step();
    // 40 units are 90 pixels and 400 units are 900, which puts the centre at (810, 380). The
    // radius of 80 units serves as the full width here, 180 pixels, and cRatio makes the height
    // 90, so the half sizes are 90 and 45.
    const Vector2 centre{720.0f + 40.0f / ratio, 1280.0f - 400.0f / ratio};
    const float halfWidth = r / 2.0f;
    const float halfHeight = r * 0.5f / 2.0f;
    struct Point {
        Vector2 offset;
        bool hit;
    };
    // The left and bottom edges belong to the rectangle, the right and top ones do not, so two
    // rectangles side by side share no point.
    for (const Point& p : {Point{{-halfWidth, 0.0f}, true}, Point{{halfWidth, 0.0f}, false},
                           Point{{halfWidth - 0.01f, 0.0f}, true}, Point{{0.0f, -halfHeight}, true},
                           Point{{0.0f, halfHeight}, false}, Point{{0.0f, halfHeight - 0.01f}, true},
                           Point{{-halfWidth - 0.01f, 0.0f}, false}}) {
        EXPECT_EQ(rect.touchAreaContains(centre + p.offset), p.hit) << p.offset.x << ", " << p.offset.y;
    }
}

TEST_F(UIButtonEXTest, HoldEnlargesFromTheButtonScaleNotFromSetScale) {
    button->setButtonScale(0.8f);
    // A decoy: the hold must show 0.8 * 1.1 = 0.88 and the lift 0.8, neither of them derived from
    // this 0.5.
    button->setScale({0.5f, 0.5f});
    play("down 2 0 720 1280\nup 3 0");
    stepTo(2);
    EXPECT_EQ(scale(), Vector3(0.8f * 1.1f));
    stepTo(3);
    EXPECT_EQ(scale(), Vector3(0.8f));
}

TEST_F(UIButtonEXTest, BounceRunsOnUnscaledTimeFromTallToNearlyRestingAlsoAtTimeScaleZero) {
    button->cIsDownAsClick = true;
    for (float timeScale : {1.0f, 0.0f}) {
        engine::Time::setTimeScale(timeScale);
        // The frame count goes on at time scale zero and across both rounds, so the down is placed
        // relative to the current frame.
        const std::int64_t down = engine.clock().frameCount() + 2;
        play("down " + std::to_string(down) + " 0 720 1280");
        stepTo(down);
        EXPECT_NEAR(scale().x, 1.0f, 1e-6f) << timeScale;
        EXPECT_NEAR(scale().y, 1.2f, 1e-6f) << timeScale;
        // 0.2 s at 1/60 s a frame: the twelfth frame is the last, just short of the end.
        stepTo(down + 11);
        const float t = 11.0f / 60.0f / UIButtonEX::cButtonAnimSec;
        // A cubic ease-out: with t = 11/12 the eased part is about 0.99942, so the height has come
        // down from 1.2 to about 1.00012.
        EXPECT_NEAR(scale().y, 1.2f + (1.0f - 1.2f) * ((t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f), 1e-5f);
        const Vector3 last = scale();
        stepTo(down + 14);
        EXPECT_EQ(scale(), last) << "the bounce has ended and its last scale stays";
        EXPECT_LT(last.y, 1.001f);
        EXPECT_GT(last.y, 1.0f);
        // The script has no lift, so its source is taken away before the next round plays a new
        // one.
        engine::Input::setSource(nullptr);
        button->setActive(false);
        button->setActive(true);
        EXPECT_EQ(scale(), Vector3(1.0f)) << "enable shows the base scale";
    }
}

class UIButtonEXAnimations : public UIButtonEXTest {
protected:
    // A fresh button whose object carries the controllers before it wakes.
    UIButtonEX& rebuild(std::initializer_list<std::int32_t> ids) {
        engine::SceneObject& object = scenes.createObject("Animated", &canvas->sceneObject().transform());
        // While the object is inactive nothing on it wakes, so each controller has its id and
        // tasks before the button looks for them.
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        for (std::int32_t id : ids) {
            auto& controller = object.addComponent<UIController>();
            controller.ControllerID = id;
            // The second entry lets the test tell a finished controller, at an index above 0, from
            // a rewound one at 0.
            controller.TaskList = {{TweenTaskType::Wait, 30}, {TweenTaskType::Wait, 30}};
        }
        auto& made = object.addComponent<UIButtonEX>();
        object.setActive(true);
        return made;
    }
};

TEST_F(UIButtonEXAnimations, OperationsReachTheirIdsControllerAndNothingElse) {
    UIButtonEX& animated = rebuild({0, 3});
    engine.step();
    std::vector<UIController*> controllers = animated.sceneObject().getComponents<UIController>();
    UIController& zero = *controllers[0];
    animated.playAnimation(0, false);
    EXPECT_TRUE(zero.isPlaying());
    animated.doneAnimation(0, false);
    EXPECT_FALSE(zero.isPlaying());
    EXPECT_GT(zero.getCurrentTask(), 0);
    animated.playReverseAnimation(0);
    EXPECT_TRUE(zero.isPlaying());
    animated.resetAnimation(0);
    EXPECT_FALSE(zero.isPlaying());
    EXPECT_EQ(zero.getCurrentTask(), 0);

    // Id 3 was registered and then lost its controller, id 7 was never there. Both must be ignored
    // without a log entry.
    scenes.destroy(*controllers[1]);
    engine::LogCapture log;
    animated.playAnimation(3, false);
    animated.playAnimation(7, false);
    animated.doneAnimation(7, true);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(zero.isPlaying());
}

TEST_F(UIButtonEXAnimations, ARepeatedIdIsLoggedAndStopsTheRegistration) {
    // The capture starts before rebuild(), because the message is written while the object wakes.
    engine::LogCapture log;
    UIButtonEX& animated = rebuild({0, 1, 1, 2});
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message,
              "[UIButtonEX] 'Animated': controller id 1 is used twice; the controllers from there on are not "
              "registered");
    engine.step();
    std::vector<UIController*> controllers = animated.sceneObject().getComponents<UIController>();
    animated.playAnimation(1, false);
    animated.playAnimation(2, false);
    EXPECT_TRUE(controllers[1]->isPlaying());
    EXPECT_FALSE(controllers[2]->isPlaying());
    EXPECT_FALSE(controllers[3]->isPlaying()) << "registered after the repeat: never";
}

}  // namespace
}  // namespace tw
