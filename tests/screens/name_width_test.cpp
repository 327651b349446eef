/*
 * Checks the background width chosen for a name from its text width, with samples on both sides of
 * the steps at 280 and 500.
 */
#include "screens/ui_chara_select.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(NameWidth, LongerNamesGetWiderBackgroundsFromEachThreshold) {
    const struct {
        float text;
        float width;
        // Departs from width once the text reaches 500: 745 instead of 640.
        float widthS;
    } cases[] = {{0.0f, 520.0f, 520.0f},     {279.9f, 520.0f, 520.0f}, {280.0f, 640.0f, 640.0f},
                 {499.9f, 640.0f, 640.0f}, {500.0f, 640.0f, 745.0f}, {900.0f, 640.0f, 745.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UICharaSelect::GetNameWidth(c.text), c.width);
        EXPECT_EQ(UICharaSelect::GetNameWidthS(c.text), c.widthS);
    }
}

}  // namespace
}  // namespace tw
