/*
 * Binds UIElement to a small hand-built object tree and checks what it finds, what its setters
 * change in the scene, and what it does when a part is missing. The fixture makes the objects in
 * its member initialisers and adds rects, image and label in its constructor; each test then
 * creates its own element on top. Tests about missing parts count the log entries, so a call that
 * should stay silent is checked along with those that report.
 */
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/ui_element.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using engine::Vector2;
using engine::Vector3;

// A screen "Root" holding a badge with an image and a "SubText" label, two
// icons inside it, and a plain panel with neither image nor label.
class UIElementTest : public ::testing::Test {
protected:
    // The objects exist by now, as member initialisers run before this body. What is left out
    // matters too: the panel gets a rect but no image or label.
    UIElementTest() {
        rect(badge).setAnchoredPosition(Vector2(3.0f, 4.0f));
        rect(badge).setSizeDelta(Vector2(200.0f, 80.0f));
        badge.addComponent<engine::Image>();
        rect(subText).sceneObject().addComponent<engine::TextLabel>();
        rect(icon);
        rect(frame);
        rect(panel);
    }

    engine::SceneObject& child(engine::SceneObject& parent, const char* name) {
        return engine.scenes().createObject(name, &parent.transform());
    }
    // Gets the rect or adds one, so a test can call it again on a prepared object without giving
    // it a second RectTransform.
    static engine::RectTransform& rect(engine::SceneObject& object) {
        auto* existing = object.getComponent<engine::RectTransform>();
        return existing ? *existing : object.addComponent<engine::RectTransform>();
    }

    // The order of these members is needed: each object is created from the engine and a parent
    // declared above it.
    engine::Engine engine;
    engine::SceneObject& root = engine.scenes().createObject("Root");
    engine::SceneObject& badge = child(root, "Badge");
    engine::SceneObject& subText = child(badge, "SubText");
    engine::SceneObject& icon = child(badge, "Icon");
    engine::SceneObject& frame = child(badge, "Frame");
    engine::SceneObject& panel = child(root, "Panel");
};

TEST_F(UIElementTest, BindsTheObjectItsImageAndTheSubTextLabel) {
    UIElement element(root.transform(), "Badge");
    EXPECT_EQ(element.getObject(), &badge);
    EXPECT_EQ(element.getRect(), badge.getComponent<engine::RectTransform>());
    // The label comes from the child named "SubText", not from the badge itself.
    EXPECT_EQ(element.getText(), subText.getComponent<engine::TextLabel>());
    element.setText("x3");
    EXPECT_EQ(subText.getComponent<engine::TextLabel>()->text(), "x3");
    element.setColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(badge.getComponent<engine::Image>()->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    UIElement byTransform(subText.transform());  // no "SubText" below it, no image
    EXPECT_EQ(byTransform.getObject(), &subText);
    EXPECT_EQ(byTransform.getText(), nullptr);
    byTransform.setText("quietly nothing");
}

TEST_F(UIElementTest, AMissingPathGivesNoPartsAndIgnoresSetText) {
    // Started before the element is built, so the entry count below also shows that binding to a
    // missing path logs nothing.
    engine::LogCapture log;
    UIElement element(root.transform(), "Badge/Missing");
    EXPECT_EQ(element.getRect(), nullptr);
    EXPECT_EQ(element.getObject(), nullptr);
    EXPECT_EQ(element.getText(), nullptr);
    // The record starts as active even with no object behind it.
    EXPECT_TRUE(element.isActive());
    element.setText("nothing");
    element.bindChild("Icon");
    EXPECT_EQ(element.mChild, nullptr);
    element.setActive(false);
    EXPECT_TRUE(element.isActive());  // nothing was shown or hidden, so nothing is recorded
    // One entry each from bindChild and setActive.
    EXPECT_EQ(log.entries().size(), 2u);  // setText is quiet
    EXPECT_TRUE(log.contains("[UIElement] 'Root/Badge/Missing': bindChild needs a RectTransform"));
    EXPECT_TRUE(log.contains("setActive needs an object"));
}

TEST_F(UIElementTest, WithoutImageOrLabelGeometryStillWorksAndImageCallsAreLogged) {
    engine::LogCapture log;
    UIElement element(root.transform(), "Panel");
    element.setPosition(Vector2(5.0f, 6.0f));
    EXPECT_EQ(element.getPosition(), Vector2(5.0f, 6.0f));
    element.setSprite(engine::Sprite{.name = "star", .width = 8, .height = 8});
    element.setFill(0.5f);
    EXPECT_EQ(element.getTextWidth(), 0.0f);
    // One entry each for setSprite, setFill and getTextWidth. The position calls add none, since a
    // rect is enough for them.
    EXPECT_EQ(log.entries().size(), 3u);
    EXPECT_TRUE(log.contains("[UIElement] 'Root/Panel': setSprite needs an image"));
    EXPECT_TRUE(log.contains("getTextWidth needs a text label"));
}

TEST_F(UIElementTest, BindChildKeepsTheFirstChildItFinds) {
    UIElement element(root.transform(), "Badge");
    element.bindChild("Missing");
    EXPECT_EQ(element.mChild, nullptr);  // a later call may still bind
    element.bindChild("Icon");
    ASSERT_NE(element.mChild, nullptr);
    EXPECT_EQ(element.mChild->getObject(), &icon);
    // Once a child is bound, a further call is ignored even though "Frame" exists.
    element.bindChild("Frame");
    EXPECT_EQ(element.mChild->getObject(), &icon);
}

TEST_F(UIElementTest, ActiveIsARecordWhileObjectActiveAsksTheScene) {
    UIElement element(root.transform(), "Badge");
    element.setActive(false);
    EXPECT_FALSE(badge.activeSelf());
    // The change goes past the element, so its record stays at false while the scene's flag is
    // true again.
    badge.setActive(true);  // by other code
    EXPECT_FALSE(element.isActive());
    EXPECT_TRUE(element.isObjectActive());
    root.setActive(false);
    EXPECT_TRUE(element.isObjectActive());  // its own flag, whatever the parents
}

TEST_F(UIElementTest, PositionSizeScaleAndRotationSetters) {
    UIElement element(root.transform(), "Badge");
    element.setPositionX(10.0f);
    // Only x moves; y keeps the 4 the fixture gave it.
    EXPECT_EQ(element.getPosition(), Vector2(10.0f, 4.0f));
    element.setPositionY(-2.0f);
    EXPECT_EQ(element.getPosition3(), Vector3(10.0f, -2.0f, 0.0f));
    element.setHeight(50.0f);
    // The width of 200 from the fixture must survive a change of height.
    EXPECT_EQ(element.getSize(), Vector2(200.0f, 50.0f));
    element.setWidth(120.0f);
    EXPECT_EQ(element.getSize(), Vector2(120.0f, 50.0f));
    element.setScale(2.0f);
    EXPECT_EQ(badge.transform().localScale(), Vector3(2.0f));
    // A tilt about the other axes comes first, to show that setRotation replaces the whole
    // rotation: the result is 90 degrees about z with nothing left of 30 and 40.
    badge.transform().setLocalRotation(engine::euler(30.0f, 40.0f, 0.0f));
    element.setRotation(90.0f);
    EXPECT_LT(engine::angleBetween(badge.transform().localRotation(), engine::euler(0.0f, 0.0f, 90.0f)), 1e-3f);

    // A local position is the anchored one seen from the Transform: the next layout keeps it.
    element.setLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    engine::RectTransform& badgeRect = rect(badge);
    // Runs the layout, which would move the transform back if only the local position had been
    // written and not the anchored one.
    badgeRect.refresh();
    EXPECT_EQ(badge.transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    element.resizeToSprite();  // no sprite: the image says so
    element.setSprite(engine::Sprite{.name = "star", .width = 16, .height = 24});
    element.setNativeSize();
    // The sprite's 16 x 24 replaces the 120 x 50 set above.
    EXPECT_EQ(element.getSize(), Vector2(16.0f, 24.0f));
}

}  // namespace
}  // namespace tw
