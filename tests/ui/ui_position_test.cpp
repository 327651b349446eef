#include "tests/engine/ui/ui_fixture.h"
#include "ui/tween_position.h"
#include "ui/tween_position_anchored.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tw {
namespace {

using engine::RectTransform;
using engine::Vector2;

using UiPositionTest = engine::testing::UiFixture;

void moveTransform(RectTransform& rect) { rect.transform().setLocalPosition({120.0f, 30.0f, 0.0f}); }

// Each tween plays to its end through the real frame loop.
void playPositionTween(RectTransform& rect) {
    auto& tween = rect.sceneObject().addComponent<TweenPosition>();
    tween.Duration = 0.25f;
    tween.From = rect.transform().localPosition();
    tween.To = {120.0f, 30.0f, 0.0f};
    tween.play(false);
}

void playAnchoredTween(RectTransform& rect) {
    auto& tween = rect.sceneObject().addComponent<TweenPositionAnchored>();
    tween.Duration = 0.25f;
    tween.From = rect.anchoredPosition();
    tween.To = {120.0f, 30.0f};
    tween.play(false);
}

struct MoveCase {
    const char* name;
    std::function<void(RectTransform&)> move;
    float anchorX;         // 0.5 centres the rect on its panel, 0 pins it to the left edge
    float anchoredX;       // what the move makes of the anchored position, kept throughout
    float localX[4];       // after the move, the panel resize, the screen change, the canvas refit
};

// The panel stretches across the canvas: 400 wide on the 640-unit canvas, 600
// after the resize, 1240 once the canvas is refitted to a 1280-unit reference. Both screens are 640 units wide under the 640 x 1136
// reference, so the screen change moves nothing in canvas units.
const std::vector<MoveCase> cMoveCases = {
    {"transform, centred", moveTransform, 0.5f, 120.0f, {120, 120, 120, 120}},
    {"transform, left edge", moveTransform, 0.0f, 320.0f, {120, 20, 20, -300}},
    {"position tween, centred", playPositionTween, 0.5f, 120.0f, {120, 120, 120, 120}},
    {"position tween, left edge", playPositionTween, 0.0f, 320.0f, {120, 20, 20, -300}},
    {"anchored tween, left edge", playAnchoredTween, 0.0f, 120.0f, {-80, -180, -180, -500}},
};

TEST_F(UiPositionTest, AMoveThroughEitherPositionSurvivesResizesScreenChangesAndRefits) {
    for (const MoveCase& c : cMoveCases) {
        SCOPED_TRACE(c.name);
        engine::Input::setScreenSize(1080, 1920);
        engine::Canvas& canvas = makeCanvas("Canvas");
        RectTransform& panel = makeRect(canvas.sceneObject(), "Panel",
                                        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {-240, 200}});
        RectTransform& rect = makeRect(panel.sceneObject(), "Badge",
                                       {.anchorMin = {c.anchorX, 0.5f}, .anchorMax = {c.anchorX, 0.5f}});
        const auto expectAt = [&](float localX) {
            EXPECT_EQ(rect.anchoredPosition(), Vector2(c.anchoredX, 30.0f));
            EXPECT_EQ(rect.transform().localPosition().x, localX);
            EXPECT_EQ(rect.transform().localPosition().y, 30.0f);
        };

        c.move(rect);
        for (int frame = 0; frame < 20; ++frame) engine.step();
        expectAt(c.localX[0]);
        panel.setSizeDelta({-40, 300});
        expectAt(c.localX[1]);
        engine::Input::setScreenSize(1440, 2560);
        engine.step();
        expectAt(c.localX[2]);
        canvas.getComponent<engine::CanvasScaler>()->setReferenceResolution({1280, 2272});
        expectAt(c.localX[3]);
        scenes.destroy(canvas.sceneObject());
    }
}

}  // namespace
}  // namespace tw
