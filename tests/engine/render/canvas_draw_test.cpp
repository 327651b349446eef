/*
 * Draws whole canvases from scene data and checks the resulting pixels. Small helpers put together
 * the JSON for canvases, rects, images and labels, which a test loads as a scene, draws at a
 * chosen size and then samples or measures. Frame rows count up from the bottom, as the canvas
 * units do, so a centred rect can be worked out by hand. Later tests cover text, where exact
 * pixels depend on the font, so they measure the bounding box of the ink instead.
 */
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "tests/engine/render/draw_fixture.h"

#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

using testing::near;

constexpr Frame::Pixel cBlack{0, 0, 0, 255};

// Overlay canvases with no scaler, so a unit is a pixel, over a black screen.
class CanvasDrawTest : public testing::DrawTest {
protected:
    // The children are placed in the JSON as they come, so several objects must already be joined
    // with commas.
    static std::string canvas(const std::string& name, int sortingOrder, const std::string& children) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Canvas", "fields": {"mSortingOrder": )" +
               std::to_string(sortingOrder) + "}}], \"children\": [" + children + "]}";
    }
    static std::string rect(const std::string& fields) { return R"({"type": "RectTransform", "fields": {)" + fields + "}}"; }
    // The extra text goes between the name and the components, so it must be empty or end in a
    // comma.
    static std::string object(const std::string& name, const std::string& components, const std::string& extra = "") {
        return R"({"name": ")" + name + R"(", )" + extra + R"("components": [)" + components + "]}";
    }
    static std::string image(const std::string& fields) { return R"({"type": "Image", "fields": {)" + fields + "}}"; }
    // The text is pasted into JSON unescaped, so a line feed has to arrive as a backslash and an
    // n. Green by default, which lets the tests look at one channel.
    static std::string label(const std::string& text, const std::string& fields = "", int fontSize = 40) {
        return R"({"type": "TextLabel", "fields": {"mText": ")" + text + R"(", "mFontSize": )" + std::to_string(fontSize) +
               R"(, "mColor": "#00FF00")" + (fields.empty() ? "" : ", " + fields) + "}}";
    }
    // Black, for the screen to show through.
    static std::string backdrop() { return camera(); }
    static std::string camera() {
        return R"({"name": "Cam", "components": [{"type": "Camera", "fields": {"backgroundColor": "#000000"}}]})";
    }

    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive..exclusive
        bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    // Smallest box around the pixels that pass the test, or nothing when none does, so callers
    // must check before reading it.
    static std::optional<Box> ink(const Frame& frame, const std::function<bool(Frame::Pixel)>& test) {
        std::optional<Box> box;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (!test(frame.pixel(x, y))) continue;
                // The first hit makes a box of one pixel. Starting from an all-zero box would
                // stretch every result to the corner of the frame.
                if (!box) box = Box{x, y, x + 1, y + 1};
                box->x0 = std::min(box->x0, x);
                box->y0 = std::min(box->y0, y);
                box->x1 = std::max(box->x1, x + 1);
                box->y1 = std::max(box->y1, y + 1);
            }
        }
        return box;
    }
    // The threshold skips the faintest edge pixels of smoothed glyphs.
    static bool lit(Frame::Pixel p) { return p[0] > 40 || p[1] > 40 || p[2] > 40; }
};

TEST_F(CanvasDrawTest, ImageCoversItsRectAndNotOnePixelMore) {
    for (auto [width, height] : {std::pair{1080, 1920}, {1440, 2560}}) {
        load("cover" + std::to_string(width),
             backdrop() + "," +
                 canvas("UI", 0,
                        object("Red", rect(R"("mAnchoredPosition": [30, -40], "mSizeDelta": [200, 100])") + "," +
                                          image(R"("mColor": "#FF0000")"))));
        const Frame frame = draw(width, height);
        // The rect is centred on the screen and then moved by (30, -40). At 1080x1920 that is x
        // 470..670 and y 870..970, upper ends excluded.
        const Box box{width / 2 + 30 - 100, height / 2 - 40 - 50, width / 2 + 30 + 100, height / 2 - 40 + 50};
        // A margin of three pixels on every side catches an image that spills over, not just one
        // that falls short.
        for (int y = box.y0 - 3; y < box.y1 + 3; ++y) {
            for (int x = box.x0 - 3; x < box.x1 + 3; ++x) {
                const Frame::Pixel expected = box.contains(x, y) ? Frame::Pixel{255, 0, 0, 255} : cBlack;
                ASSERT_EQ(frame.pixel(x, y), expected) << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(CanvasDrawTest, ImageAnchoredLowerLeftLandsAtThePngsLowerLeft) {
    load("corner", backdrop() + "," +
                       canvas("UI", 0,
                              object("Corner", rect(R"("mAnchorMin": [0, 0], "mAnchorMax": [0, 0], "mPivot": [0, 0],
                                                        "mSizeDelta": [10, 10])") +
                                                   "," + image(R"("mColor": "#FF0000")"))));
    // Goes through the encoder on purpose: the flip from rows counted upwards to a file whose rows
    // run down is what is being tested.
    const std::vector<std::uint8_t> png = encodePng(draw(64, 48));
    int width = 0, height = 0, channels = 0;
    // Four channels are asked for whatever the file holds, which the stride of 4 in the lookup
    // below depends on.
    stbi_uc* rows = stbi_load_from_memory(png.data(), int(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(rows, nullptr);
    auto at = [&](int x, int row) { return rows[(row * width + x) * 4]; };  // red; the file's rows run down
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    // File row 47 is the bottom row of 48. The 10x10 image fills rows 38..47 and columns 0..9, so
    // row 37 and column 10 must be black.
    EXPECT_EQ(at(0, 47), 255);
    EXPECT_EQ(at(9, 38), 255);
    EXPECT_EQ(at(10, 47), 0);
    EXPECT_EQ(at(0, 37), 0);
    EXPECT_EQ(at(0, 0), 0);
    // The pixels were allocated by stb_image and have to be released through it.
    stbi_image_free(rows);
}

TEST_F(CanvasDrawTest, EachPointShowsTheGraphicTheRaycastFindsOnTop) {
    // Two canvases, the lower listed last, each with overlapping siblings.
    load("overlap",
         backdrop() + "," +
             canvas("Top", 1,
                    object("Blue", rect(R"("mAnchoredPosition": [10, 0], "mSizeDelta": [30, 40])") + "," +
                                       image(R"("mColor": "#0000FF")")) +
                        "," +
                        object("Cyan", rect(R"("mAnchoredPosition": [20, 10], "mSizeDelta": [20, 20])") + "," +
                                           image(R"("mColor": "#00FFFF")"))) +
             "," +
             canvas("Bottom", 0,
                    object("Red", rect(R"("mAnchoredPosition": [-10, 0], "mSizeDelta": [40, 50])") + "," +
                                      image(R"("mColor": "#FF0000")")) +
                        "," +
                        object("Yellow", rect(R"("mAnchoredPosition": [-15, -10], "mSizeDelta": [20, 20])") + "," +
                                             image(R"("mColor": "#FFFF00")"))));
    const Frame frame = draw(64, 64);
    int hits = 0;
    for (int y = 2; y < 64; y += 4) {
        for (int x = 2; x < 64; x += 4) {
            // The half moves the query to the middle of the pixel. Drawing and picking must agree
            // on which graphic is on top, by canvas order first and then by sibling order.
            const Graphic* top = engine.get<UiModule>().raycast({float(x) + 0.5f, float(y) + 0.5f}).graphic;
            const Color c = top ? top->color() : Color::black();
            // The colours used have channels of 0 or 1 only, so this conversion is exact and no
            // tolerance is needed.
            const Frame::Pixel expected{std::uint8_t(c.r * 255), std::uint8_t(c.g * 255), std::uint8_t(c.b * 255), 255};
            EXPECT_EQ(frame.pixel(x, y), expected) << x << "," << y;
            hits += top ? 1 : 0;
        }
    }
    // If every raycast missed and the frame stayed black, the loop would still agree with itself.
    // This rules that out.
    EXPECT_GT(hits, 50);
}

TEST_F(CanvasDrawTest, SpritePictureIsTintedByTheImageColour) {
    // Left pixel white, right pixel blue. Tinting multiplies per channel, so green leaves white as
    // green and turns blue black.
    Frame halves(2, 1);
    halves.setPixel(0, 0, {255, 255, 255, 255});
    halves.setPixel(1, 0, {0, 0, 255, 255});
    writePicture("halves.png", halves);
    engine.get<UiModule>().sprites().add({.name = "halves", .width = 2, .height = 1, .image = "halves.png"});
    load("pictured", backdrop() + "," +
                         canvas("UI", 0, object("Pic", rect(R"("mSizeDelta": [40, 20])") + "," +
                                                           image(R"("mSprite": "sprite:halves", "mColor": "#00FF00")"))));
    const Frame frame = draw(64, 64);
    // The rect spans x 12..51, so 22 and 42 lie at its quarters, in the middle of each stretched
    // source pixel and away from the seam between them.
    EXPECT_TRUE(near(frame.pixel(22, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(near(frame.pixel(42, 32), cBlack)) << "blue times green";
}

TEST_F(CanvasDrawTest, SlicedSpriteKeepsItsCornersAndRimsAtTheirOwnSize) {
    // Red corners, green rims, a blue middle, a pixel of each.
    Frame frame3(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Counts on how many axes the pixel is off the middle: 2 is a corner, 1 a rim, 0 the
            // centre.
            const int edges = (x != 1) + (y != 1);
            frame3.setPixel(x, y, edges == 2 ? Frame::Pixel{255, 0, 0, 255}
                                  : edges == 1 ? Frame::Pixel{0, 255, 0, 255}
                                               : Frame::Pixel{0, 0, 255, 255});
        }
    }
    writePicture("frame3.png", frame3);
    // A border of 1 on each side of a 3x3 picture leaves one pixel to stretch in the middle.
    engine.get<UiModule>().sprites().add(
        {.name = "frame3", .width = 3, .height = 3, .image = "frame3.png", .border = {1, 1, 1, 1}});
    load("sliced", backdrop() + "," +
                       canvas("UI", 0, object("Frame", rect(R"("mSizeDelta": [40, 20])") + "," +
                                                           image(R"("mSprite": "sprite:frame3")"))));
    const Frame frame = draw(64, 64);  // the rect spans x 12..51, y 22..41
    // Chosen to tell slicing from plain stretching. Stretched, each source pixel would be over 13
    // wide, and both (16, 22) and (48, 38) would be corner red instead of rim green and middle
    // blue.
    const struct {
        int x, y;
        Frame::Pixel expected;
    } points[] = {
        {12, 22, {255, 0, 0, 255}}, {51, 41, {255, 0, 0, 255}},  // corners
        {16, 22, {0, 255, 0, 255}}, {12, 30, {0, 255, 0, 255}},  // rims, a few pixels in from the corners
        {16, 30, {0, 0, 255, 255}}, {48, 38, {0, 0, 255, 255}},  // the middle
    };
    for (const auto& p : points) EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected)) << p.x << "," << p.y;
}

TEST_F(CanvasDrawTest, GroupAlphaInactiveImagesAndFillShow) {
    // Sampled at a quarter and three quarters of the width, so a fill of one half shows on the
    // left point only. White at half alpha over black comes to 128.
    const struct {
        const char* what;
        std::string object;
        Frame::Pixel left;  // at a quarter of the rect
        Frame::Pixel right;
    } cases[] = {
        {"group alpha", object("Group", R"({"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"mAlpha": 0.5}})",
                               R"("children": [)" + object("White", rect(R"("mSizeDelta": [40, 20])") + "," + image("")) +
                                   "], "),
         {128, 128, 128, 255}, {128, 128, 128, 255}},
        {"inactive", object("White", rect(R"("mSizeDelta": [40, 20])") + "," + image(""), R"("active": false, )"),
         cBlack, cBlack},
        {"fill", object("White", rect(R"("mSizeDelta": [40, 20])") + "," + image(R"("mFillAmount": 0.5)")),
         {255, 255, 255, 255}, cBlack},
    };
    int scene = 0;
    for (const auto& c : cases) {
        // Each case loads under a scene name of its own.
        load("shown" + std::to_string(scene++), backdrop() + "," + canvas("UI", 0, c.object));
        const Frame frame = draw(64, 64);
        EXPECT_TRUE(near(frame.pixel(22, 32), c.left)) << c.what;
        EXPECT_TRUE(near(frame.pixel(42, 32), c.right)) << c.what;
    }
}

TEST_F(CanvasDrawTest, LabelDrawsOnlyInsideItsRectInItsColour) {
    load("label", backdrop() + "," +
                      canvas("UI", 0, object("Text", rect(R"("mSizeDelta": [300, 60])") + "," + label("Hello, quiz"))));
    const Frame frame = draw(400, 200);
    // A 300x60 rect centred in 400x200.
    const Box rectBox{50, 70, 350, 130};
    int inkPixels = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const Frame::Pixel p = frame.pixel(x, y);
            if (!lit(p)) continue;
            ++inkPixels;
            ASSERT_TRUE(rectBox.contains(x, y)) << x << "," << y;
            // Green must lead on smoothed edges as well, which blend towards the black behind
            // them.
            ASSERT_TRUE(p[1] > p[0] && p[1] > p[2]) << "green at " << x << "," << y;
        }
    }
    // Without a least amount of ink, a label that drew nothing would pass.
    EXPECT_GT(inkPixels, 300);
}

TEST_F(CanvasDrawTest, AlignmentFromSceneDataPlacesTheText) {
    load("aligned", backdrop() + "," +
                        canvas("UI", 0, object("Text", rect(R"("mSizeDelta": [300, 100])") + "," +
                                                           label("MM", R"("mAlignment": "LowerRight")"))));
    const auto box = ink(draw(400, 200), [](Frame::Pixel p) { return lit(p); });
    ASSERT_TRUE(box);
    // The rect spans x 50..350 and y 50..150, so the text has to end at its right edge.
    EXPECT_NEAR(box->x1, 350, 1);
    // M has no part below the baseline, so its lowest row is the baseline itself, 10 pixels above
    // the rect's lower edge.
    EXPECT_EQ(box->y0, 60) << "on the baseline of the lowest line the rect holds";
}

TEST_F(CanvasDrawTest, ColourTagColoursItsRun) {
    load("tagged", backdrop() + "," +
                       canvas("UI", 0,
                              object("Text", rect(R"("mSizeDelta": [300, 60])") + "," +
                                                 label("<color=#FF0000>MMM</color>MMM"))));
    const Frame frame = draw(400, 200);
    // Strict on both channels, so pixels blended between colours count for neither run.
    const auto red = ink(frame, [](Frame::Pixel p) { return p[0] > 128 && p[1] < 64; });
    const auto green = ink(frame, [](Frame::Pixel p) { return p[1] > 128 && p[0] < 64; });
    ASSERT_TRUE(red && green);
    // Six equal letters centred on x = 200 change colour there. If the tag itself were drawn or
    // took up width, the seam would move.
    EXPECT_LE(red->x1, 200);
    EXPECT_GE(green->x0, 200);
}

TEST_F(CanvasDrawTest, LineFeedStartsALowerLine) {
    load("lines", backdrop() + "," +
                      canvas("UI", 0, object("Text", rect(R"("mSizeDelta": [300, 120])") + "," + label("MM\\nMM"))));
    const Frame frame = draw(400, 200);
    const auto upper = ink(frame, [&](Frame::Pixel p) { return lit(p); });
    ASSERT_TRUE(upper);
    // Rows with ink form two bands with a gap between them.
    std::vector<bool> inked(std::size_t(frame.height()), false);
    for (int y = 0; y < frame.height(); ++y) {
        // A row counts as inked once a single pixel in it is lit.
        for (int x = 0; x < frame.width(); ++x) inked[std::size_t(y)] = inked[std::size_t(y)] || lit(frame.pixel(x, y));
    }
    int bands = 0;
    // Counts the steps from an empty row to an inked one, which is one for each band. It starts at
    // row 1 because it looks at the row below.
    for (int y = 1; y < frame.height(); ++y) bands += inked[std::size_t(y)] && !inked[std::size_t(y - 1)] ? 1 : 0;
    EXPECT_EQ(bands, 2);
    EXPECT_GT(upper->y1 - upper->y0, 70) << "two lines of 40 units tall";
}

TEST_F(CanvasDrawTest, DrawnWidthMatchesPreferredWidth) {
    int scene = 0;
    for (const char* text : {"Hello world", "MMMM", "il1", "\u56fd\u8a9e\u3067\u3059"}) {
        load("width" + std::to_string(scene++),
             backdrop() + "," +
                 canvas("UI", 0, object("Text", rect(R"("mSizeDelta": [380, 80])") + "," + label(text))));
        const Frame frame = draw(400, 200);
        // A lower threshold than lit(), since faint edge pixels belong to the width being
        // measured.
        const auto box = ink(frame, [](Frame::Pixel p) { return p[1] > 16; });
        ASSERT_TRUE(box) << text;
        const float preferred = scenes.findObject("UI/Text")->getComponent<TextLabel>()->preferredWidth();
        // Ink and advance width differ by the small gaps at the outer sides of the first and last
        // letters, hence the two pixels of slack.
        EXPECT_NEAR(float(box->x1 - box->x0), preferred, 2.0f) << text;
    }
}

TEST_F(CanvasDrawTest, GlyphNoFontHasIsAHollowBox) {
    load("missing", backdrop() + "," +
                        canvas("UI", 0, object("Text", rect(R"("mSizeDelta": [100, 100])") + "," +
                                                           label("\U0010FFFD", "", 80))));
    const Frame frame = draw(100, 100);
    const auto box = ink(frame, [](Frame::Pixel p) { return p[1] > 128; });
    ASSERT_TRUE(box);
    // The width shows that a real box was drawn, and the black pixel at its centre shows that it
    // is an outline.
    EXPECT_GT(box->x1 - box->x0, 20);
    EXPECT_EQ(frame.pixel((box->x0 + box->x1) / 2, (box->y0 + box->y1) / 2), cBlack) << "hollow";
}

TEST_F(CanvasDrawTest, MissingFontDrawsBoxesWithOneWarning) {
    // A builder of its own, whose only font path does not exist, takes the place of the fixture's
    // usual drawing.
    DrawListBuilder builder(PictureStore(mImages), {mImages / "no_such_font.ttf"});
    load("nofont", backdrop() + "," +
                       canvas("UI", 0, object("Text", rect(R"("mSizeDelta": [200, 100])") + "," + label("AB"))));
    engine.input().setScreen({200, 100});
    // The step lets the engine take in the new screen size before the canvases are collected and
    // drawn.
    engine.step();
    LogCapture log;
    const auto canvases = UiRaycaster(engine.get<UiModule>().canvases(), scenes).drawOrder();
    std::string error;
    // Built twice, with the first result dropped, so that a warning repeated on every frame would
    // be counted as 2.
    builder.build(scenes, canvases, 200, 100);
    const std::optional<Frame> frame = mRenderer.draw(builder.build(scenes, canvases, 200, 100), error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("no_such_font.ttf"));
    // A missing font must not make the text vanish or the draw fail.
    EXPECT_TRUE(ink(*frame, [](Frame::Pixel p) { return p[1] > 128; })) << "boxes in place of the letters";
}

}  // namespace
}  // namespace engine
