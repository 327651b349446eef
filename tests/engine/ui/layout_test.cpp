/*
 * Places rects on canvases at several screen sizes and checks where they land, in pixels from the
 * bottom left of the screen. The screen size is set before the canvas is made, because the canvas
 * takes its scale and size from it; one test changes it afterwards to check the refit. Anchors
 * pick points on the parent rect, anchoredPosition moves the pivot from there, and sizeDelta adds
 * to the span between the anchors. The later tests change a transform or a parent directly and
 * check that the rect's own values and the transform still agree.
 */
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Layout = testing::UiFixture;

// Some scales, such as 2340 / 1136, have no exact float value, and the table rounds those results
// to four decimals.
constexpr float cPixelTolerance = 1e-3f;

// One placement and its expected result. An empty rect spec stands for a centred 100 x 100 rect,
// as the first row shows.
struct LayoutCase {
    const char* name;
    int width;
    int height;
    CanvasScaleMode mode;
    testing::RectSpec rect;
    Vector2 pivotPixels;  // where the pivot lands on the screen
    Vector2 sizePixels;
};

// Pixels per unit: 1 at the reference, 1.6875 at 1080 wide under expand
// (the thin screen gains height, not scale), 2340 / 1136 under match height.
const std::vector<LayoutCase> cLayoutCases = {
    {"reference centre", 640, 1136, CanvasScaleMode::Expand, {}, {320, 568}, {100, 100}},
    {"reference top left", 640, 1136, CanvasScaleMode::Expand,
     {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -20}, .sizeDelta = {100, 50}},
     {10, 1116}, {100, 50}},
    {"reference top band", 640, 1136, CanvasScaleMode::Expand,
     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {0, -100}, .sizeDelta = {-40, 60}},
     {320, 1036}, {600, 60}},
    {"full HD centre", 1080, 1920, CanvasScaleMode::Expand, {}, {540, 960}, {168.75f, 168.75f}},
    {"full HD top left", 1080, 1920, CanvasScaleMode::Expand,
     {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -20}, .sizeDelta = {100, 50}},
     {16.875f, 1886.25f}, {168.75f, 84.375f}},
    {"full HD bottom right", 1080, 1920, CanvasScaleMode::Expand,
     {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .anchoredPosition = {-10, 30}, .sizeDelta = {80, 40}},
     {1063.125f, 50.625f}, {135, 67.5f}},
    {"thin top left", 1080, 2340, CanvasScaleMode::Expand,
     {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -20}, .sizeDelta = {100, 50}},
     {16.875f, 2306.25f}, {168.75f, 84.375f}},
    {"thin top band", 1080, 2340, CanvasScaleMode::Expand,
     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {0, -100}, .sizeDelta = {-40, 60}},
     {540, 2171.25f}, {1012.5f, 101.25f}},
    {"thin full stretch", 1080, 2340, CanvasScaleMode::Expand,
     {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, {540, 1170}, {1080, 2340}},
    {"thin top left, match height", 1080, 2340, CanvasScaleMode::MatchHeight,
     {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -20}, .sizeDelta = {100, 50}},
     {20.5986f, 2298.8028f}, {205.9859f, 102.9930f}},
    {"thin bottom right, match height", 1080, 2340, CanvasScaleMode::MatchHeight,
     {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .anchoredPosition = {-10, 30}, .sizeDelta = {80, 40}},
     {1059.4014f, 61.7958f}, {164.7887f, 82.3944f}},
};

// Worked example, "full HD top left": the anchor is the screen's top left at (0, 1920) and the
// scale 1.6875, so the pivot lands at x = 10 * 1.6875 = 16.875 and y = 1920 - 20 * 1.6875 =
// 1886.25. For a stretched axis, as in "thin top band", the width is (640 - 40) * 1.6875 = 1012.5.
TEST_F(Layout, AnchoredRectsLandWhereTheScalerSays) {
    for (const LayoutCase& c : cLayoutCases) {
        SCOPED_TRACE(c.name);
        Input::setScreenSize(c.width, c.height);
        Canvas& canvas = makeCanvas("Canvas");
        canvas.getComponent<CanvasScaler>()->setScaleMode(c.mode);
        RectTransform& rect = makeRect(canvas.sceneObject(), "Rect", c.rect);

        // A rect's transform sits at its pivot, so this is a corner for the top left cases and not
        // the rect's centre.
        const Vector3 pivot = rect.transform().position();
        EXPECT_NEAR(pivot.x, c.pivotPixels.x, cPixelTolerance);
        EXPECT_NEAR(pivot.y, c.pivotPixels.y, cPixelTolerance);
        const auto corners = rect.worldCorners();
        // Corner 0 is the lower left and corner 2 the upper right; their difference is the size
        // because nothing here is rotated.
        EXPECT_NEAR(corners[2].x - corners[0].x, c.sizePixels.x, cPixelTolerance);
        EXPECT_NEAR(corners[2].y - corners[0].y, c.sizePixels.y, cPixelTolerance);
        // Removes the rect along with its canvas, so the next case starts without leftovers.
        scenes.destroy(canvas.sceneObject());
    }
}

// Of the two ratios 1080 / 640 = 1.6875 and 1920 / 1136 = 1.690, expand takes the smaller. The
// width then stays at 640 units and the height grows a little, from 1136 to about 1137.8 units.
TEST_F(Layout, ScreenCanvasSitsAtTheScreenCentreScaledToPixelsPerUnit) {
    Input::setScreenSize(1080, 1920);
    Canvas& canvas = makeCanvas("Canvas");
    EXPECT_FLOAT_EQ(canvas.unitsPerPixel(), 640.0f / 1080.0f);
    EXPECT_EQ(canvas.transform().position(), Vector3(540, 960, 0));
    EXPECT_FLOAT_EQ(canvas.transform().localScale().x, 1.6875f);
    EXPECT_NEAR(canvas.rect().height(), 1920.0f * 640.0f / 1080.0f, 1e-3f);
}

TEST_F(Layout, CanvasRefitsWhenTheScreenChangesBeforeThePointerPass) {
    Input::setScreenSize(640, 1136);
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& rect = makeRect(canvas.sceneObject(), "TopLeft",
                                   {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}});
    Input::setScreenSize(1080, 1920);
    // One step is enough for the canvas to notice the new size. A stale layout would leave the
    // rect at y = 1136.
    engine.step();
    EXPECT_NEAR(rect.transform().position().y, 1920.0f, cPixelTolerance);
}

TEST_F(Layout, ChildRectsFollowTheirParentRectAndItsChanges) {
    Input::setScreenSize(640, 1136);
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& panel = makeRect(canvas.sceneObject(), "Panel", {.sizeDelta = {400, 200}});
    RectTransform& corner = makeRect(panel.sceneObject(), "Corner",
                                     {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {50, 50}});
    // The panel is centred on (320, 568), so its upper right corner is 200 to the right and 100
    // up.
    EXPECT_EQ(corner.transform().position(), Vector3(520, 668, 0));

    panel.setSizeDelta({200, 100});  // the corner keeps to the shrunk panel's corner
    EXPECT_EQ(corner.transform().position(), Vector3(420, 618, 0));
    // Scale acts about the panel's centre pivot: the 200 x 100 panel covers 400 x 200 again, and
    // the corner returns to its first place.
    panel.setLocalScale(Vector3(2.0f));
    EXPECT_EQ(corner.transform().position(), Vector3(520, 668, 0));
}

// A copy must be placed from its anchored position and not from the copied local one. Both panels
// anchor the badge at their left edge, which is at local x = -200 in the wide panel and -100 in
// the narrow one. The same anchored x of 320 therefore gives a local x of 120 in the first and 220
// in the second.
TEST_F(Layout, ACopyOfAMovedRectKeepsItsAnchoredPositionUnderItsNewParent) {
    Input::setScreenSize(640, 1136);
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& wide = makeRect(canvas.sceneObject(), "Wide", {.sizeDelta = {400, 200}});
    RectTransform& narrow = makeRect(canvas.sceneObject(), "Narrow", {.sizeDelta = {200, 100}});
    RectTransform& badge = makeRect(wide.sceneObject(), "Badge", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}});
    // Moves the transform and not the rect, so the anchored position has to be worked out from it
    // before the copy can carry it over.
    badge.transform().setLocalPosition({120, 0, 0});  // 320 from the wide panel's left edge

    const struct {
        const char* name;
        RectTransform& parent;
        float localX;
    } cCopies[] = {{"same parent", wide, 120}, {"narrower parent", narrow, 220}};
    for (const auto& c : cCopies) {
        SCOPED_TRACE(c.name);
        SceneObject* copy = scenes.instantiate(badge.sceneObject(), {.parent = &c.parent.transform()});
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getComponent<RectTransform>()->anchoredPosition(), Vector2(320, 0));
        EXPECT_EQ(copy->transform().localPosition().x, c.localX);
    }
}

// After a change of parent the transform decides and the anchored position is worked out again.
// The badge starts at local x = 120 and world x = 440. Either way of moving it leaves it at local
// x = 120 under the narrow panel, because both panels are centred at x = 320; the y values differ,
// as the wide panel sits 200 higher.
TEST_F(Layout, AReparentedRectKeepsThePlacementTheTransformKept) {
    Input::setScreenSize(640, 1136);
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& wide = makeRect(canvas.sceneObject(), "Wide", {.anchoredPosition = {0, 200}, .sizeDelta = {400, 200}});
    RectTransform& narrow = makeRect(canvas.sceneObject(), "Narrow", {.sizeDelta = {200, 100}});
    for (const bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "world placement kept" : "local placement kept");
        RectTransform& badge = makeRect(wide.sceneObject(), "Badge",
                                        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {320, 0}});
        const Vector3 world = badge.transform().position();
        const Vector3 local = badge.transform().localPosition();
        badge.transform().setParent(&narrow.transform(), keepWorld);
        // With the left edge at -150 the anchored x must become 120 + 150 = 270. Had the old value
        // of 320 been kept, the badge would have jumped to local x = 170.
        narrow.setSizeDelta({300, 100});  // a layout, and a new left edge at -150

        const Vector3 kept = keepWorld ? world : local;
        const Vector3 now = keepWorld ? badge.transform().position() : badge.transform().localPosition();
        EXPECT_EQ(now, kept);
        EXPECT_EQ(badge.anchoredPosition().x, badge.transform().localPosition().x + 150.0f);
        scenes.destroy(badge.sceneObject());
    }
}

// The size delta is the upper offset minus the lower one: (-30 - 20, 90 - 10) = (-50, 80). The
// anchors span the bottom edge from x = 0 to 640, so the corners land at x = 20 and 640 - 30 =
// 610.
TEST_F(Layout, OffsetsAreTheCornersDistanceFromTheirAnchors) {
    Input::setScreenSize(640, 1136);
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& band = makeRect(canvas.sceneObject(), "Band",
                                   {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, 80}});
    band.setOffsetMin({20, 10});
    band.setOffsetMax({-30, 90});
    EXPECT_EQ(band.sizeDelta(), Vector2(-50, 80));
    EXPECT_EQ(band.offsetMin(), Vector2(20, 10));
    EXPECT_EQ(band.offsetMax(), Vector2(-30, 90));
    const auto corners = band.worldCorners();
    EXPECT_EQ(corners[0], Vector3(20, 10, 0));
    EXPECT_EQ(corners[2], Vector3(610, 90, 0));
}

TEST_F(Layout, RotationAboutZTurnsTheRectAboutItsPivot) {
    Input::setScreenSize(640, 1136);
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& bar = makeRect(canvas.sceneObject(), "Bar", {.pivot = {0, 0.5f}, .sizeDelta = {100, 10}});
    bar.setRotationZ(90.0f);
    EXPECT_NEAR(bar.rotationZ(), 90.0f, 1e-3f);
    const Vector3 tip = bar.worldCorners()[2];  // upper right before the turn
    // The corner starts 100 to the right of the pivot and 5 above it; a quarter turn
    // counter-clockwise makes that 5 to the left and 100 above.
    EXPECT_NEAR(tip.x, 320.0f - 5.0f, cPixelTolerance);
    EXPECT_NEAR(tip.y, 568.0f + 100.0f, cPixelTolerance);
}

}  // namespace
}  // namespace engine
