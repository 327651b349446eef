/*
 * Asks the UI what lies under a screen point and checks both halves of the answer: the graphic
 * that was hit and the button that would get the event. A graphic can be hit without any button,
 * and then it still blocks what is beneath it. The tests go from single rects to buttons that gate
 * their children, then to the order among canvases, and last to a canvas in the world seen through
 * a camera.
 */
#include "tests/engine/ui/ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/ui/button_base.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/text_label.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::RectSpec;

// A round button: hits strictly inside a radius (pixels) about its centre.
class RoundButton : public ButtonBase {
public:
    // At the default of 0 the test below is true for no point, so a radius must be set before the
    // button can be hit.
    float radius = 0.0f;
    bool touchAreaContains(Vector2 point) const override {
        const Vector3 centre = transform().position();
        const Vector2 d = point - Vector2(centre.x, centre.y);
        // Compares squares and so needs no root. With a radius of 80 a point 80 px out gives 6400
        // < 6400, which is false.
        return d.x * d.x + d.y * d.y < radius * radius;
    }
};

// At the 640 x 1136 reference one unit is one pixel; the centre is (320, 568).
class Raycast : public testing::UiFixture {
protected:
    void SetUp() override { Input::setScreenSize(640, 1136); }

    // The button shares its object with an image, which gives the raycast a graphic to hit.
    ButtonBase& addButton(Canvas& canvas, const char* name, const RectSpec& spec = {}) {
        return makeImage(canvas.sceneObject(), name, spec).sceneObject().addComponent<ButtonBase>();
    }

    const Vector2 cCentre{320.0f, 568.0f};
};

TEST_F(Raycast, APlainImageAboveAButtonBlocksItAndAPlainLabelDoesNot) {
    Canvas& canvas = makeCanvas("Canvas");
    ButtonBase& button = addButton(canvas, "Button");
    Image& cover = makeImage(canvas.sceneObject(), "Cover", {});
    EXPECT_EQ(ui.raycast(cCentre).graphic, &cover);
    // The cover has no button of its own, and the search does not go on to the one beneath it.
    EXPECT_EQ(ui.raycast(cCentre).button, nullptr);

    cover.setRaycastTarget(false);
    makeRect(canvas.sceneObject(), "Caption", {}).sceneObject().addComponent<PlainTextLabel>();
    EXPECT_EQ(ui.raycast(cCentre).button, &button);
}

// Leaving out the right and top edges means that a point on the border of two touching rects
// belongs to one of them.
TEST_F(Raycast, RectsTakeTheirLeftAndBottomEdgesButNotTheRightAndTop) {
    Canvas& canvas = makeCanvas("Canvas");
    Image& image = makeImage(canvas.sceneObject(), "Image", {});  // x 270-370, y 518-618
    EXPECT_EQ(ui.raycast({270.0f, 518.0f}).graphic, &image);
    EXPECT_EQ(ui.raycast({369.99f, 617.99f}).graphic, &image);
    EXPECT_EQ(ui.raycast({370.0f, 568.0f}).graphic, nullptr);
    EXPECT_EQ(ui.raycast({320.0f, 618.0f}).graphic, nullptr);
}

TEST_F(Raycast, AChildGraphicSendsItsEventToTheButtonAboveIt) {
    Canvas& canvas = makeCanvas("Canvas");
    ButtonBase& button = addButton(canvas, "Button", {.sizeDelta = {200, 100}});
    auto& label = makeRect(button.sceneObject(), "SubText", {.sizeDelta = {400, 40}})
                      .sceneObject()
                      .addComponent<TextLabel>();
    const UiHit inside = ui.raycast(cCentre);
    EXPECT_EQ(inside.graphic, &label);
    EXPECT_EQ(inside.button, &button);
    // The label reaches past the button's own rect, which gates it.
    EXPECT_EQ(ui.raycast({cCentre.x + 150.0f, cCentre.y}).graphic, nullptr);
}

// The circle decides alone, both for the button and for what is under it. The badge spans 40 to 80
// px right of and above the centre, so (50, 50) and (70, 70) are both inside its rect, yet the
// second is beyond the radius of 80 and hits nothing.
TEST_F(Raycast, ATouchAreaReplacesTheOwnRectAndGatesTheChildren) {
    Canvas& canvas = makeCanvas("Canvas");
    Image& face = makeImage(canvas.sceneObject(), "Round", {.sizeDelta = {100, 100}});
    auto& round = face.sceneObject().addComponent<RoundButton>();
    round.radius = 80.0f;
    Image& badge = makeImage(face.sceneObject(), "Badge", {.anchoredPosition = {60, 60}, .sizeDelta = {40, 40}});

    EXPECT_EQ(ui.raycast({cCentre.x + 70.0f, cCentre.y}).button, &round);  // outside the rect, inside the circle
    EXPECT_EQ(ui.raycast({cCentre.x + 50.0f, cCentre.y + 50.0f}).graphic, &badge);  // 70.7 px out
    EXPECT_EQ(ui.raycast({cCentre.x + 70.0f, cCentre.y + 70.0f}).graphic, nullptr);  // 99 px out
    EXPECT_EQ(ui.raycast({cCentre.x + 80.0f, cCentre.y}).graphic, nullptr);          // on the circle: out
}

// Takes the winner away step by step to show who comes next. Overlay canvases come before the
// camera canvas whatever the numbers: its order of 10 loses to High at 5 and even at -1. Among
// overlays the higher order wins, and within one canvas the graphic drawn last.
TEST_F(Raycast, SortOrderThenOverlayAboveCameraCanvasesThenDrawOrder) {
    Canvas& camera = makeCanvas("CameraCanvas", CanvasRenderMode::ScreenSpaceCamera, 10);
    Canvas& high = makeCanvas("High", CanvasRenderMode::ScreenSpaceOverlay, 5);
    Canvas& low = makeCanvas("Low", CanvasRenderMode::ScreenSpaceOverlay, 0);
    ButtonBase& onCamera = addButton(camera, "OnCamera");
    ButtonBase& onHigh = addButton(high, "OnHigh");
    ButtonBase& first = addButton(low, "First");
    ButtonBase& second = addButton(low, "Second");

    EXPECT_EQ(ui.raycast(cCentre).button, &onHigh);
    high.setSortingOrder(-1);
    EXPECT_EQ(ui.raycast(cCentre).button, &second);
    // The first sibling is drawn first, so this puts Second beneath First.
    second.sceneObject().transform().setAsFirstSibling();
    EXPECT_EQ(ui.raycast(cCentre).button, &first);
    low.setEnabled(false);
    EXPECT_EQ(ui.raycast(cCentre).button, &onHigh);
    high.sceneObject().setActive(false);
    EXPECT_EQ(ui.raycast(cCentre).button, &onCamera);
    camera.setEnabled(false);
    EXPECT_EQ(ui.raycast(cCentre).graphic, nullptr);
}

// The eye looks at the canvas from 10 units away, and the sign reaches 1 unit to each side of the
// centre. With no Camera component on the eye, a point 200 px off centre already passes beside it.
TEST_F(Raycast, AWorldSpaceCanvasTakesPointersThroughItsCamera) {
    SceneObject& eye = scenes.createObject("Eye");
    eye.transform().setPosition({0.0f, 0.0f, -10.0f});
    Canvas& world = makeCanvas("World", CanvasRenderMode::WorldSpace);
    world.sceneObject().addComponent<RectTransform>().setSizeDelta({4, 4});
    ButtonBase& sign = addButton(world, "Sign", {.sizeDelta = {2, 2}});
    EXPECT_EQ(world.transform().position(), Vector3(0.0f));  // keeps its own placement

    EXPECT_EQ(ui.raycast(cCentre).graphic, nullptr);  // no camera yet
    world.setWorldCamera(&eye);
    EXPECT_EQ(ui.raycast(cCentre).button, &sign);
    EXPECT_EQ(ui.raycast({cCentre.x + 200.0f, cCentre.y}).graphic, nullptr);

    // A camera's own lens counts: at 10 degrees, 200 px off centre is still on the sign.
    eye.addComponent<Camera>().setFieldOfView(10.0f);
    // At 10 units, half of 10 degrees covers 10 * tan(5) = 0.87 units, less than the sign's half
    // width of 1, so the point stays on it.
    EXPECT_EQ(ui.raycast({cCentre.x + 200.0f, cCentre.y}).button, &sign);
}

}  // namespace
}  // namespace engine
