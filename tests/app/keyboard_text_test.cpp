/*
 * Checks that typed text edits the input field the keyboard follows and that submitting yields a
 * Text event carrying the field's scene path. Following has to be repeated after fields appear or
 * are hidden, since that call picks the field.
 */
#include "app/keyboard_text.h"

#include "engine/loop/engine.h"
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(KeyboardTextTest, TypingGoesToTheLastShownFieldAndReturnSubmitsItAsAScriptLine) {
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    KeyboardText keyboard;
    EXPECT_FALSE(keyboard.follow(scenes));
    // With no field to follow the text is dropped; it does not turn up in the later result.
    keyboard.type("lost");
    EXPECT_FALSE(keyboard.submit());

    engine::SceneObject& root = scenes.createObject("Friend");
    scenes.createObject("YourCode", &root.transform()).addComponent<engine::InputField>().setText("12");
    engine::SceneObject& other = scenes.createObject("OtherCode", &root.transform());
    other.addComponent<engine::InputField>().setText("ab");
    ASSERT_TRUE(keyboard.follow(scenes));
    keyboard.type("c\xC3\xA9");  // "cé": the erase takes both bytes of the é
    keyboard.erase();
    keyboard.type("d");
    // "ab" grows to "abcé", loses the é and gains "d", which makes "abcd".
    auto submitted = keyboard.submit();
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->kind, engine::InputEventKind::Text);
    EXPECT_EQ(submitted->name, "Friend/OtherCode");
    EXPECT_EQ(submitted->text, "abcd");

    // Hiding the field hands the keyboard to the one left, starting from its text.
    other.setActive(false);
    ASSERT_TRUE(keyboard.follow(scenes));
    // Takes the last character of that field's own "12", leaving "1".
    keyboard.erase();
    submitted = keyboard.submit();
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->name, "Friend/YourCode");
    EXPECT_EQ(submitted->text, "1");
}

}  // namespace
}  // namespace app
