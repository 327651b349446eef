#include "stage/theme_color.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Singing Forest's colour is 0x40BD50: (64, 189, 80) of 255.
TEST(ThemeColor, EachToneIsTheThemesColourDarkenedOrLightened) {
    const struct {
        ThemeTone tone;
        float r, g, b;  // of 255
    } cases[] = {
        {ThemeTone::Ground, 64.0f, 189.0f, 80.0f},
        {ThemeTone::Wall, 41.6f, 122.85f, 52.0f},     // 0.65 of it
        {ThemeTone::Trim, 149.95f, 218.7f, 158.75f},  // 0.45 of the way to white
        {ThemeTone::Sky, 178.6f, 228.6f, 185.0f},     // 0.6 of the way to white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.tone));
        const engine::Color color = ThemeColor::toneColor(StageTheme::SingingForest, c.tone);
        EXPECT_NEAR(color.r * 255.0f, c.r, 0.01f);
        EXPECT_NEAR(color.g * 255.0f, c.g, 0.01f);
        EXPECT_NEAR(color.b * 255.0f, c.b, 0.01f);
        EXPECT_EQ(color.a, 1.0f);
    }
}

}  // namespace
}  // namespace tw
