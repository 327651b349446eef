/*
 * Writes small scenes and sprite tables as JSON text, loads them, and checks what good data sets
 * and how bad data is refused. The fixture fixes the screen size and registers one sprite;
 * writeWidget then wraps a list of components in a scene file, and loadSceneNow turns that file
 * into live objects. The SpriteTable tests go without the fixture and parse their text directly.
 * Refusals are checked by searching the error for a fragment, so messages may be reworded around
 * those fragments.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_table.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_module.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class UiSceneData : public testing::SceneFilesTest {
protected:
    // Both values are relied on further down: the rect that stretches across the screen ends at
    // 640 - 20 = 620, and setNativeSize takes its 24 by 16 from this sprite. Members are
    // initialised before this body runs, so ui is usable here although it is declared last.
    UiSceneData() {
        Input::setScreenSize(640, 1136);
        ui.sprites().add({.name = "dot", .width = 24, .height = 16, .color = Color::black()});
    }

    // One object "Widget" under a canvas root, with these components.
    void writeWidget(const std::string& components) {
        // The text is pasted as it stands into the components array, so a caller may pass several
        // objects separated by commas. The nesting gives the object the path Root/Widget, which
        // the tests look up and expect in errors.
        write("scenes", "widget",
              R"({"objects": [{"name": "Root", "components": [{"type": "Canvas"}], "children": [
                   {"name": "Widget", "components": [)" +
                  components + "]}]}]}");
    }

    UiModule& ui = engine.get<UiModule>();
};

TEST_F(UiSceneData, BadValuesAreRefusedAtLoadNamingTheObject) {
    struct Case {
        const char* components;
        const char* reason;
    };
    // A negative mSizeDelta is refused here because the anchors are left at their defaults, a
    // single point, so the rect would be -10 wide. With stretched anchors a negative delta is
    // fine: the next test ends up with -40.
    const std::vector<Case> cases = {
        {R"({"type": "RectTransform", "fields": {"mSizeDelta": [-10, 20]}})", "negative size"},
        {R"({"type": "Image", "fields": {"mSprite": "sprite:missing"}})", "no sprite named 'missing'"},
        {R"({"type": "Image", "fields": {"mColor": "#12345"}})", "expected a colour"},
        {R"({"type": "TextLabel", "fields": {"mColor": "red"}})", "expected a colour"},
        {R"({"type": "Canvas", "fields": {"mRenderMode": "Sideways"}})", "no member named 'Sideways'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        writeWidget(c.components);
        // All cases write the same scene name, so a kept copy would have later cases load an
        // earlier one's text.
        engine.library().setRoot(engine.library().root());  // forget the last version
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(scenes.loadSceneNow("widget", LoadMode::Single, error));
        EXPECT_NE(error.find("object 'Root/Widget'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(UiSceneData, FieldsSetFromDataReachTheComponents) {
    // The anchors span the bottom edge of the screen from left to right, so the offsets are
    // measured from its two bottom corners.
    writeWidget(R"({"type": "RectTransform", "fields": {"mAnchorMin": [0, 0], "mAnchorMax": [1, 0],
                      "mPivot": [0.5, 0], "mOffsetMin": [20, 10], "mOffsetMax": [-20, 70]}},
                   {"type": "Image", "fields": {"mSprite": "sprite:dot", "mColor": "#FF000080", "mFillAmount": 0.25}},
                   {"type": "TextLabel", "fields": {"mText": "<b>hi</b>", "mFontSize": 20}},
                   {"type": "PlainTextLabel"})");
    std::string error;
    ASSERT_TRUE(scenes.loadSceneNow("widget", LoadMode::Single, error)) << error;
    SceneObject* widget = scenes.findObject("Root/Widget");
    ASSERT_NE(widget, nullptr);

    const auto* rect = widget->getComponent<RectTransform>();
    // The size delta is the max offset minus the min offset: -20 - 20 = -40 and 70 - 10 = 60.
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, 60));
    EXPECT_EQ(rect->worldCorners()[0], Vector3(20, 10, 0));
    EXPECT_EQ(rect->worldCorners()[2], Vector3(620, 70, 0));

    auto* image = widget->getComponent<Image>();
    EXPECT_EQ(image->sprite().name, "dot");
    // The last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(image->color(), Color::fromBytes(255, 0, 0, 128));
    EXPECT_EQ(image->fillAmount(), 0.25f);
    // This changes the rect on the same object, so rect is read again afterwards.
    image->setNativeSize();
    EXPECT_EQ(rect->sizeDelta(), Vector2(24, 16));

    EXPECT_EQ(widget->getComponent<TextLabel>()->displayedText(), "hi");
    EXPECT_EQ(widget->getComponent<TextLabel>()->preferredWidth(), 20.0f);
    // This component was listed without fields, so its values must be the defaults.
    const auto* plain = widget->getComponent<PlainTextLabel>();
    EXPECT_EQ(plain->font(), "Arial.ttf");
    EXPECT_EQ(plain->fontSize(), 26);
    EXPECT_FALSE(plain->raycastTarget());
}

TEST(SpriteTable, AMalformedTableIsRefusedNamingTheEntry) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A fractional or absent width gets the same message as a zero one. The first refused border
    // takes 2 + 2 from a side of 4 and leaves no middle; the test below accepts 1 + 2 of 4.
    const std::vector<Case> cases = {
        {"[1, 2]", "expected an object of sprites"},
        {"{not json", "expected an object of sprites"},
        {R"({"a": {"width": 0, "height": 4}})", "sprite 'a': width and height must be positive"},
        {R"({"a": {"width": 2.5, "height": 4}})", "sprite 'a': width and height must be positive"},
        {R"({"a": {"height": 4}})", "sprite 'a': width and height must be positive"},
        {R"({"a": {"width": 8193, "height": 4}})", "at most 8192"},
        {R"({"a": {"width": 2, "height": 4, "color": "#GG0000"}})", "sprite 'a': expected a colour"},
        {R"({"a": {"width": 2, "height": 4, "tint": "#FF0000"}})", "sprite 'a': unknown key 'tint'"},
        {R"({"a": {"width": 4, "height": 4, "border": [2, 0, 2, 0]}})", "sprite 'a': expected a border"},
        {R"({"a": {"width": 4, "height": 4, "border": [1, 1, 1]}})", "sprite 'a': expected a border"},
        {R"({"a": {"width": 4, "height": 4, "border": [1, -1, 1, 1]}})", "sprite 'a': expected a border"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpriteTable table;
        std::string error;
        EXPECT_FALSE(table.parse(c.text, "sprites.json", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused parse must leave no entries behind.
        EXPECT_EQ(table.size(), 0);
    }
}

TEST(SpriteTable, EntriesKeepTheirSizeAndColour) {
    SpriteTable table;
    std::string error;
    ASSERT_TRUE(table.parse(R"({"a": {"width": 2, "height": 4, "color": "#00FF00"}, "b": {"width": 1, "height": 1},
                                "c": {"width": 4, "height": 3, "border": [1, 0, 2, 1]}})",
                            "sprites.json", error))
        << error;
    // The whole sprite is compared, so the border left out of the text must equal the default one.
    EXPECT_EQ(table.find("a"), (Sprite{"a", 2, 4, Color::fromBytes(0, 255, 0)}));
    EXPECT_EQ(table.find("b")->color, Color::white());
    EXPECT_FALSE(table.find("b")->sliced());
    EXPECT_EQ(table.find("c")->border, (std::array<int, 4>{1, 0, 2, 1}));
    // An unknown name gives an empty result, not a default sprite.
    EXPECT_FALSE(table.find("d"));
}

}  // namespace
}  // namespace engine
