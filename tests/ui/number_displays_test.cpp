/*
 * Runs two kinds of on-screen numbers on a real engine and compares their digits, height and alpha
 * with expected values. The fixture gives the sprite table short names and builds each number with
 * seven digit children; the digit tests call setup, then setNumber, and read the children back as
 * one string. The fade test steps the engine's clock instead and samples the object at chosen
 * frames. Each test has its own engine, so it starts from a new scene.
 */
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_fade_number.h"
#include "ui/ui_multi_number7.h"
#include "ui/ui_resource_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using engine::Vector3;

// Digit sprites named "b0".."b9" and "r0".."r9", and a number object with
// its seven "NumD" children.
class NumberDisplayTest : public ::testing::Test {
protected:
    NumberDisplayTest() {
        // Index 0 to 9 takes the "b" names and 10 to 19 the "r" names, so entry 17 becomes "r7".
        // One short name then tells both which digit and which style was picked.
        for (int i = 0; i < 20; ++i) resources.mNumber[std::size_t(i)].name = (i < 10 ? "b" : "r") + std::to_string(i % 10);
    }

    template <class T>
    T& makeNumber(const char* name) {
        engine::SceneObject& object = engine.scenes().createObject(name);
        // The object stays inactive until its seven digits and T are attached, so whatever T does
        // on activation meets a complete object. The scene owns the result; callers only hold a
        // reference.
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        for (int i = 0; i < 7; ++i) {
            engine::SceneObject& digit = engine.scenes().createObject("NumD" + std::to_string(i), &object.transform());
            digit.addComponent<engine::RectTransform>();
            digit.addComponent<engine::Image>();
        }
        T& number = object.addComponent<T>();
        object.setActive(true);
        return number;
    }

    // "sprite@x" per shown digit, ones first; "-" for a hidden one.
    static std::string shown(const UIMultiNumber7& number) {
        std::string text;
        for (int i = 0; i < 7; ++i) {
            const engine::SceneObject& digit = number.transform().find("NumD" + std::to_string(i))->sceneObject();
            if (!text.empty()) text += " ";
            if (!digit.activeSelf()) {
                text += "-";
                continue;
            }
            // int() drops any fraction, which loses nothing here: with a spacing of 30 even the
            // half-step offset of a centered even count is whole, as in 105 for eight digits.
            text += digit.getComponent<engine::Image>()->sprite().name + "@" +
                    std::to_string(int(digit.getComponent<engine::RectTransform>()->anchoredPosition().x));
        }
        return text;
    }

    engine::Engine engine;
    UIResourceManager& resources = engine.scenes().createObject("Resources").addComponent<UIResourceManager>();
};

TEST_F(NumberDisplayTest, DigitsSitOnTheBaseByAlignmentAndStyle) {
    struct Case {
        Align align;
        NumberStyle style;
        int n;
        int digits;
        const char* shown;
    };
    // The ones digit sits at base + offset and each higher digit 30 further left. For n digits the
    // offset is 0 for Right, (n - 1) x 30 for Left and half of that for Center: seven digits give
    // 100, 100 + 180 = 280 and 100 + 90 = 190.
    const Case cases[] = {
        {Align::Right, NumberStyle::Big, 0, 1, "b0@100 - - - - - -"},
        {Align::Left, NumberStyle::Big, 0, 1, "b0@100 - - - - - -"},
        {Align::Center, NumberStyle::Big, 0, 1, "b0@100 - - - - - -"},
        {Align::Right, NumberStyle::Big, 1234567, 7, "b7@100 b6@70 b5@40 b4@10 b3@-20 b2@-50 b1@-80"},
        {Align::Left, NumberStyle::BigRed, 1234567, 7, "r7@280 r6@250 r5@220 r4@190 r3@160 r2@130 r1@100"},
        {Align::Center, NumberStyle::Big, 1234567, 7, "b7@190 b6@160 b5@130 b4@100 b3@70 b2@40 b1@10"},
        // Eight digits: the seven lowest, placed by the full count.
        {Align::Left, NumberStyle::Big, 87654321, 8, "b1@310 b2@280 b3@250 b4@220 b5@190 b6@160 b7@130"},
        {Align::Right, NumberStyle::BigRed, 87654321, 8, "r1@100 r2@70 r3@40 r4@10 r5@-20 r6@-50 r7@-80"},
        {Align::Center, NumberStyle::Big, 87654321, 8, "b1@205 b2@175 b3@145 b4@115 b5@85 b6@55 b7@25"},
    };
    for (const Case& c : cases) {
        UIMultiNumber7& number = makeNumber<UIMultiNumber7>("Score");
        number.mBaseXPos = 100.0f;
        number.mAlign = c.align;
        number.setup(resources, c.style, 30.0f);
        number.setNumber(c.n);
        EXPECT_EQ(number.getDigit(), c.digits) << c.n;
        EXPECT_EQ(shown(number), c.shown) << enumName(c.align) << " " << c.n;
        engine.scenes().destroy(number.sceneObject());
    }
}

TEST_F(NumberDisplayTest, ANegativeNumberOrAMissingSetupIsLogged) {
    UIMultiNumber7& number = makeNumber<UIMultiNumber7>("Score");
    engine::LogCapture log;
    number.setNumber(5);
    EXPECT_TRUE(log.contains("[UIMultiNumber7] 'Score': setNumber before setup does nothing"));
    EXPECT_EQ(shown(number), "@0 @0 @0 @0 @0 @0 @0");
    number.setup(resources, NumberStyle::BigRed, 30.0f);
    number.setNumber(-9);
    EXPECT_TRUE(log.contains("[UIMultiNumber7] 'Score' cannot show -9; it shows 0"));
    EXPECT_EQ(shown(number), "r0@0 - - - - - -");
}

TEST_F(NumberDisplayTest, ResourcesGiveNoSpriteOutsideTheirDigitsAndStyles) {
    EXPECT_EQ(resources.getNumber(7, NumberStyle::BigRed).name, "r7");
    EXPECT_EQ(resources.getNumber(0, NumberStyle::Big).name, "b0");
    // Capture starts after the two valid lookups, so the count of three below stands for one entry
    // per bad call.
    engine::LogCapture log;
    EXPECT_TRUE(resources.getNumber(-1, NumberStyle::Big).empty());
    EXPECT_TRUE(resources.getNumber(10, NumberStyle::Big).empty());
    EXPECT_TRUE(resources.getNumber(3, NumberStyle(2)).empty());
    EXPECT_EQ(log.entries().size(), 3u);
}

TEST_F(NumberDisplayTest, FadeNumberRisesAndFadesOverTwoSecondsAndReplaysAfterSetPos) {
    UIFadeNumber& number = makeNumber<UIFadeNumber>("Popup");
    number.sceneObject().addComponent<engine::CanvasGroup>();
    // Set before the first step: 50 is the height the rise is measured from, in the replay as
    // well.
    number.transform().setPosition({10.0f, 50.0f, 0.0f});
    auto* group = number.sceneObject().getComponent<engine::CanvasGroup>();
    struct Sample {
        int frame;
        float rise;
        float alpha;
    };
    const auto check = [&](const std::vector<Sample>& samples, float x) {
        for (const Sample& s : samples) {
            while (engine.clock().frameCount() < s.frame) engine.step();
            EXPECT_NEAR(number.transform().position().y, 50.0f + s.rise, 1e-3f) << s.frame;
            EXPECT_NEAR(number.transform().position().x, x, 1e-4f);
            EXPECT_NEAR(group->alpha(), s.alpha, 1e-4f) << s.frame;
        }
    };
    // t = frames / 120: 100 * ((t - 1)^3 + 1).
    check({{1, 100.0f * (1.0f - std::pow(1.0f - 1.0f / 120.0f, 3.0f)), 1.0f - 1.0f / 120.0f},
           {60, 87.5f, 0.5f},
           {120, 100.0f, 0.0f},
           {150, 100.0f, 0.0f}},
          10.0f);
    // Only x takes effect, since the replay rises from 50 and not 999. The clock stands at frame
    // 150, so the sample at 210 is 60 frames into the replay and matches the 87.5 and 0.5 of frame
    // 60.
    number.setPos({-40.0f, 999.0f, 0.0f});
    EXPECT_EQ(group->alpha(), 0.0f);
    check({{210, 87.5f, 0.5f}}, -40.0f);  // from the first start height, at the new x
}

}  // namespace
}  // namespace tw
