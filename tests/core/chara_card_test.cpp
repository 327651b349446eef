/*
 * Builds a character card from plain scene objects, binds a CharaCard to it and checks which parts
 * are switched on after each call. A card is blank, empty or showing a character, and it touches
 * its parts only when that state changes. The tests rely on this: they alter a part by hand, or
 * pass different data, and expect a repeated call to leave it as it is.
 */
#include "core/chara_card.h"

#include "tests/ui/bundle_picture.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "ui/ui_button_ex.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// "Chara03" with its button, cover, portrait, level label and empty background.
class CharaCardTest : public ::testing::Test {
protected:
    CharaCardTest() {
        // Gives the level label its texts: level 4 is expected to show row 3004's text, and row
        // 3009 would be the one for level 9.
        UIMessages::loadFromText(Language::EN, "id,JP,EN\n#\n3004,Lv.4,Lv.4\n3009,Lv.9,Lv.9\n");
        // Switched off while it is put together, so that its components wake only once the parts
        // exist.
        card.setActive(false);
        card.addComponent<engine::RectTransform>().setAnchoredPosition({10.0f, -35.0f});
        card.addComponent<UIButtonEX>();
        for (const char* name : {"Cover", "Chara", "Level", "EmptyBG"}) {
            scenes.createObject(name, &card.transform()).addComponent<engine::RectTransform>();
        }
        part("Chara").addComponent<engine::Image>();
        scenes.createObject("SubText", &part("Level").transform()).addComponent<engine::TextLabel>();
        card.setActive(true);
    }
    // The messages are shared static state, so they are reset for the tests that follow.
    ~CharaCardTest() override { UIMessages::reset(); }

    // The path must exist; a missing part is dereferenced without a check.
    engine::SceneObject& part(const char* path) { return card.transform().find(path)->sceneObject(); }
    // "C", "P", "L", "E" for each shown part, in that order.
    std::string shown() {
        // With the cover, portrait and level on and the background off, the result is "CPL".
        std::string text;
        for (const auto& [path, letter] : {std::pair{"Cover", "C"}, {"Chara", "P"}, {"Level", "L"}, {"EmptyBG", "E"}}) {
            if (part(path).activeSelf()) text += letter;
        }
        return text;
    }

    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    engine::SceneObject& card = scenes.createObject("Chara03");
};

TEST_F(CharaCardTest, ThreeStatesEachSetOnlyOnAChange) {
    CharaCard chara(card.transform());
    // Max stands for nothing shown, while Invalid, further down, stands for the empty card.
    EXPECT_EQ(chara.getShownChara(), RumbletID::Max);
    chara.setBlank(true);  // already nothing: the scene's look stays
    EXPECT_EQ(shown(), "CPLE");

    chara.setBlank(false);
    EXPECT_EQ(shown(), "E");
    EXPECT_EQ(chara.getShownChara(), RumbletID::Invalid);

    auto picture = testing::bundlePicture(engine);
    ASSERT_NE(picture, nullptr);
    chara.setChara(RumbletID::Usa, *picture, 4);
    EXPECT_EQ(shown(), "CPL");
    EXPECT_EQ(part("Chara").getComponent<engine::Image>()->sprite().name, "Pip");
    EXPECT_EQ(part("Chara").getComponent<engine::Image>()->sprite().width, 128);
    EXPECT_EQ(part("Level/SubText").getComponent<engine::TextLabel>()->text(), "Lv.4");

    // The identity alone decides whether there is a change, so the new picture and the level of 9
    // are both ignored.
    chara.setChara(RumbletID::Usa, {.name = "other"}, 9);  // the same character: nothing
    EXPECT_EQ(part("Chara").getComponent<engine::Image>()->sprite().name, "Pip");
    EXPECT_EQ(part("Level/SubText").getComponent<engine::TextLabel>()->text(), "Lv.4");

    chara.setBlank(true);
    EXPECT_EQ(shown(), "");
    // Switched on by hand as a marker: if the repeated call set the parts again, it would go off.
    part("EmptyBG").setActive(true);
    chara.setBlank(true);
    EXPECT_EQ(shown(), "E") << "a repeated call does no work";
}

TEST_F(CharaCardTest, TheButtonMovesAlongXAtItsOwnHeightAndReportsItsPress) {
    CharaCard chara(card.transform());
    chara.setPosX(240.0f);
    // Only x changes; the height of -35 comes from the constructor.
    EXPECT_EQ(card.getComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(240.0f, -35.0f));
    EXPECT_FALSE(chara.isPressed());
    card.getComponent<UIButtonEX>()->enablePress();
    EXPECT_TRUE(chara.isPressed());
    chara.setActive(false);
    EXPECT_FALSE(card.activeSelf());
}

// A hub binds its cards while waking, before the cards' buttons have woken.
TEST_F(CharaCardTest, ACardBoundBeforeItsButtonWakesKeepsItsHeight) {
    engine::SceneObject& asleep = scenes.createObject("Chara08");
    // Keeps the button from waking before the card is bound to it.
    asleep.setActive(false);
    asleep.addComponent<engine::RectTransform>().setAnchoredPosition({0.0f, -200.0f});
    asleep.addComponent<UIButtonEX>();
    for (const char* name : {"Cover", "Chara", "Level", "EmptyBG"}) {
        scenes.createObject(name, &asleep.transform()).addComponent<engine::RectTransform>();
    }
    CharaCard chara(asleep.transform());
    asleep.setActive(true);
    chara.setPosX(-111.0f);
    // The height must be the authored -200, even though the card was bound while the button was
    // still asleep.
    EXPECT_EQ(asleep.getComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(-111.0f, -200.0f));
}

}  // namespace
}  // namespace tw
