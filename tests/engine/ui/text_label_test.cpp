/*
 * Checks how wide a label finds its text and how markup is split into coloured runs. Tags take no
 * width, the widest line counts, and anything that is not a complete known tag is laid out as
 * plain text. Tables hold the exact widths and runs, and one test feeds in markup cut off at each
 * byte, as happens when text is typed out bit by bit. The last test ties a wanted width to the
 * rect's anchors inside a canvas.
 */
#include "engine/ui/rich_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_metrics.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct WidthCase {
    const char* text;
    float fontSize;
    // By default a Latin letter advances half the font size and a CJK character all of it: 14
    // letters at 40 give 14 * 20 = 280, and 12 CJK characters give 12 * 40 = 480.
    float width;  // units, exact
};

// The screens switch their plates at 280 (width >= 280 takes the wide plate)
// and at 500, so the table brackets both.
const std::vector<WidthCase> cWidthCases = {
    {"abcdefghijklm", 40, 260},
    {"abcdefghijklmn", 40, 280},
    {"<color=#FF0000>abcdefghijklmn</color>", 40, 280},
    {"<color=#ff0000>abcdefg</color><b>hijklmn</b>", 40, 280},
    {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9", 40, 280},  // 7 CJK
    {"\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xA3\xEF\xBD\xB1\xEF\xBD\xB2\xEF\xBD\xB3\xEF\xBD\xB4", 40, 280},  // U+FF21.., U+FF71..
    {"\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2: 12345", 40, 260},  // 3 kana + 7 half-width
    {"abcdefghijklmn", 39.99f, 7.0f * 39.99f},  // 279.93: just under
    {"<color=#FF0000", 40, 280},  // not a tag: laid out as text
    {"abcdefghijklmnopqrstuvwx", 40, 480},
    {"abcdefghijklmnopqrstuvwxy", 40, 500},
    {"short\nabcdefghijklmnopqrstuvwxy\nshort", 40, 500},
    {"\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5"
     "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5",
     40, 480},  // 12 CJK
    {"\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5"
     "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5",
     40, 520},  // 13 CJK
    {"", 40, 0},
};

// One label serves the whole table, so a width left over from the case before would show up here.
// The comparison is exact, because a small rounding error at 280 or 500 would pick the other
// plate.
TEST(TextLabelWidth, PreferredWidthIsTheWidestLineWithoutTags) {
    TextLabel label;
    for (const WidthCase& c : cWidthCases) {
        SCOPED_TRACE(c.text);
        label.setText(c.text);
        label.setFontSize(c.fontSize);
        EXPECT_EQ(label.preferredWidth(), c.width);
        // Asking again without a change must give the same width.
        EXPECT_EQ(label.preferredWidth(), label.preferredWidth());
    }
}

// At first the three letters take half the size each, 3 * 5 = 15. With the table W takes the full
// size while i, which has no entry, keeps the default: 10 + 5 + 10 = 25. The width was already
// asked for once, so setting the table must also replace that result.
TEST(TextLabelWidth, AMetricsTableOverridesTheDefaultAdvances) {
    auto metrics = std::make_shared<TextMetrics>();
    metrics->setAdvance(U'W', 1.0f);
    TextLabel label;
    label.setText("WiW");
    label.setFontSize(10);
    EXPECT_EQ(label.preferredWidth(), 15.0f);
    label.setMetrics(metrics);
    EXPECT_EQ(label.preferredWidth(), 25.0f);
}

struct MarkupCase {
    const char* markup;
    std::vector<std::pair<std::string, std::optional<std::string>>> runs;  // text, colour "#RRGGBB"
};

// Gives the colour as text so that runs can be compared and printed; a run without a colour stays
// empty and differs from every coloured one.
std::optional<std::string> hexOf(const std::optional<Color>& colour) {
    if (!colour) return std::nullopt;
    // Room for "#", six digits and the closing zero, which fits while the parts stay within 0 to
    // 1.
    char text[8];
    // Adding 0.5 rounds to the nearest step; plain truncation could turn 135.99 into 135 where 136
    // was meant.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(colour->r * 255.0f + 0.5f), int(colour->g * 255.0f + 0.5f),
                  int(colour->b * 255.0f + 0.5f));
    return text;
}

// Colours nest: after the inner tag closes, z gets the outer green back. A closing tag with
// nothing to close vanishes, which is also why the bad colour name stays visible while its closing
// tag does not. Bold and size tags carry no colour but still split the text into separate runs.
TEST(RichText, TagsAreLaidOutNotShownAndAnythingElseIsText) {
    const std::vector<MarkupCase> cases = {
        {"plain", {{"plain", std::nullopt}}},
        {"a<color=#FF0000>b</color>c", {{"a", std::nullopt}, {"b", "#FF0000"}, {"c", std::nullopt}}},
        {"<color=#00FF00>x<color=#0000FF>y</color>z</color>", {{"x", "#00FF00"}, {"y", "#0000FF"}, {"z", "#00FF00"}}},
        // A typewriter's prefix: the colour runs on to the end.
        {"<color=#FF0000>Hel", {{"Hel", "#FF0000"}}},
        // Cut inside the tag: plain text, and never read past the end.
        {"Hi <color=#FF00", {{"Hi <color=#FF00", std::nullopt}}},
        {"<", {{"<", std::nullopt}}},
        {"</", {{"</", std::nullopt}}},
        {"a < b > c", {{"a < b > c", std::nullopt}}},
        {"<color=banana>x</color>", {{"<color=banana>x", std::nullopt}}},
        {"<b>bold</b> <size=40>big</size>", {{"bold", std::nullopt}, {" ", std::nullopt}, {"big", std::nullopt}}},
        {"</color>stray", {{"stray", std::nullopt}}},
        {"line<br\nnext", {{"line<br\nnext", std::nullopt}}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.markup);
        const RichText parsed = RichText::parse(c.markup);
        std::vector<std::pair<std::string, std::optional<std::string>>> runs;
        for (const RichText::Run& run : parsed.runs) runs.emplace_back(run.text, hexOf(run.color));
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(RichText, EveryPrefixOfMarkupParsesWithinItsOwnBytes) {
    const std::string markup = "<color=#FF8800>\xE6\x97\xA5" "a</color><b>b</b>\n<size=40>c";
    // Starts at the empty prefix and includes the full text; some cuts fall inside a tag, others
    // inside the three-byte character.
    for (std::size_t n = 0; n <= markup.size(); ++n) {
        const std::string prefix = markup.substr(0, n);  // its own buffer, so a read past it is caught
        TextLabel label;
        label.setText(prefix);
        // Parsing may drop tags but must not add anything, so neither the shown text nor its width
        // may exceed that of the raw prefix.
        EXPECT_LE(label.displayedText().size(), prefix.size());
        EXPECT_LE(label.preferredWidth(), TextMetrics::standard().width(prefix, label.fontSize()));
    }
}

TEST(TextLabelWidth, RectWidthSetsTheSizeBeyondStretchedAnchors) {
    Engine engine;
    Input::setScreenSize(640, 1136);
    SceneObject& canvas = engine.scenes().createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& object = engine.scenes().createObject("Label", &canvas.transform());
    auto& rect = object.addComponent<RectTransform>();
    rect.setAnchorMin({0.25f, 0.5f});
    rect.setAnchorMax({0.75f, 0.5f});  // spans 320 units
    auto& label = object.addComponent<TextLabel>();
    label.setRectWidth(500);
    EXPECT_EQ(label.rectWidth(), 500.0f);
    // The anchors already span half of the 640 unit canvas, so the size delta holds what is
    // missing: 500 - 320 = 180.
    EXPECT_EQ(rect.sizeDelta().x, 180.0f);
}

}  // namespace
}  // namespace engine
