/*
 * Feeds recipe lines to a RecipeBook and checks single pixels of the pictures that come back, or
 * the error text when a line is refused. drawn() reads the lines through one book and hands back
 * the last picture. at() then reads it in the recipes' own top-down rows, so the coordinates in a
 * recipe and in its check can be compared directly. The tests go from plain shapes to gradients,
 * placed shapes and lettering, and end with the refusals.
 */
#include "tools/pictures/recipe_book.h"

#include <gtest/gtest.h>

#include <string>

namespace pictures {
namespace {

using engine::Frame;

// A picture from recipe lines, the last one the picture.
Frame drawn(std::initializer_list<const char*> lines) {
    // One book reads all the lines, because a shape named by an earlier line has to be known when
    // a later one uses it.
    RecipeBook book;
    ParsedRecipe last;
    for (const char* line : lines) {
        last = book.read(line);
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
        // returning a Frame can't do.
        EXPECT_TRUE(last.error.empty()) << line << ": " << last.error;
    }
    return last.recipe ? last.recipe->picture : Frame();
}

// Recipes count rows from the top, frames from the bottom.
Frame::Pixel at(const Frame& frame, int x, int yDown) { return frame.pixel(x, frame.height() - 1 - yDown); }

// The probes follow from the geometry, measured at pixel centres. The box's corner of radius 6
// turns about (8,8), and pixel (2,2) lies about 7.8 from there, so it stays empty. With grow 4 the
// disc of radius 4 reaches pixel (10,4), about 5.5 from its middle.
TEST(LayerPainter, ShapesCoverWhatTheirNumbersSay) {
    const struct {
        const char* recipe;
        int x, y;  // from the top
        // Either 0 or 255 in each case: the probes avoid partly covered edge pixels.
        std::uint8_t alpha;
    } cases[] = {
        {"a.png draw 20 20 box 2 2 18 18 6 #FFFFFF", 10, 10, 255},
        {"a.png draw 20 20 box 2 2 18 18 6 #FFFFFF", 2, 2, 0},  // a rounded corner
        {"a.png draw 20 20 box 2 2 18 18 6 #FFFFFF", 10, 1, 0},
        {"a.png draw 20 20 disc 10 10 8 #FFFFFF", 10, 3, 255},
        {"a.png draw 20 20 disc 10 10 8 #FFFFFF", 3, 3, 0},
        {"a.png draw 40 20 disc 20 10 16 6 #FFFFFF", 6, 10, 255},  // wide, not tall
        {"a.png draw 40 20 disc 20 10 16 6 #FFFFFF", 20, 2, 0},
        {"a.png draw 20 20 line 2 10 18 10 4 #FFFFFF", 10, 11, 255},
        {"a.png draw 20 20 line 2 10 18 10 4 #FFFFFF", 10, 14, 0},
        {"a.png draw 20 20 arc 10 10 7 0 180 3 #FFFFFF", 10, 17, 255},  // clockwise from 3 o'clock: the lower half
        {"a.png draw 20 20 arc 10 10 7 0 180 3 #FFFFFF", 10, 3, 0},
        {"a.png draw 20 20 poly 0 0 20 0 0 20 #FFFFFF", 3, 3, 255},
        {"a.png draw 20 20 poly 0 0 20 0 0 20 #FFFFFF", 17, 17, 0},
        {"a.png draw 40 40 star 20 20 18 6 5 #FFFFFF", 20, 8, 255},  // the first point is up
        {"a.png draw 40 40 star 20 20 18 6 5 #FFFFFF", 20, 36, 0},  // between the lower points
        {"a.png draw 20 20 disc 10 10 8 #FFFFFF stroke 2", 10, 10, 0},
        {"a.png draw 20 20 disc 10 10 8 #FFFFFF stroke 2", 10, 3, 255},
        {"a.png draw 20 20 disc 10 10 4 #FFFFFF grow 4", 10, 4, 255},
        {"a.png draw 20 20 box 0 0 20 20 0 #FFFFFF; disc 10 10 4 clear", 10, 10, 0},
        {"a.png draw 20 20 box 0 0 20 20 0 #FFFFFF; disc 10 10 4 clear", 2, 2, 255},
    };
    for (const auto& c : cases) {
        const Frame frame = drawn({c.recipe});
        // Stops here on an empty frame, since at() needs rows to read from.
        ASSERT_FALSE(frame.empty()) << c.recipe;
        EXPECT_EQ(at(frame, c.x, c.y)[3], c.alpha) << c.recipe << " at " << c.x << "," << c.y;
    }
}

TEST(LayerPainter, GradientsRunDownTheShapeAndLayersBlendOver) {
    // A box is given by two corners, not by a corner and a size: this one covers rows 10 to 29.
    // The second covers rows 0 to 4, so it blends over empty picture and not over the gradient.
    const Frame frame = drawn({"a.png draw 10 40 box 0 10 10 30 0 #FF0000 #0000FF; box 0 0 10 5 0 #FFFFFF80"});
    const Frame::Pixel top = at(frame, 5, 10), bottom = at(frame, 5, 29);
    // Row 10 is half a pixel into a 20-pixel ramp, about 2.5% of the way, so a trace of blue is
    // allowed for.
    EXPECT_GT(top[0], 240);
    EXPECT_LT(top[2], 15);
    EXPECT_GT(bottom[2], 240);
    EXPECT_LT(bottom[0], 15);
    // The colour stays full white beside its alpha of 128; it is not multiplied by the alpha.
    EXPECT_EQ(at(frame, 5, 2), (Frame::Pixel{255, 255, 255, 128})) << "half white over nothing";
    EXPECT_EQ(at(frame, 5, 35)[3], 0);
}

TEST(LayerPainter, AShapeIsPlacedScaledAndTinted) {
    // A named shape is drawn on a 100 by 100 square. Placed at 20,0 with size 20 it shrinks to a
    // fifth: the middle 50,50 lands on 20 + 10 = 30 and 0 + 10 = 10, and the radius 10 becomes 2.
    const Frame frame = drawn({"shape dot disc 50 50 10 #FFFFFF", "a.png draw 40 40 use dot 20 0 20 #FF000080"});
    EXPECT_EQ(at(frame, 30, 10), (Frame::Pixel{255, 0, 0, 128})) << "the dot's middle, a 20-pixel square over";
    EXPECT_EQ(at(frame, 30, 14)[3], 0) << "its radius scaled to 2";
    // Where the dot's middle would fall if the offset of 20 were ignored.
    EXPECT_EQ(at(frame, 10, 10)[3], 0);
}

TEST(LayerPainter, LetteringIsCentredOnItsPoint) {
    const Frame frame = drawn({"a.png draw 60 40 text I 20 20 30 #FFFFFF"});
    // The bounds start inside out, so the first inked pixel sets all four, and right stays below
    // left when there is no ink.
    int left = 60, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Faint edge pixels don't count as ink; they would widen the bounds.
            if (at(frame, x, y)[3] < 128) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left) << "no ink";
    EXPECT_NEAR((left + right) / 2.0, 20.0, 2.0);
    EXPECT_NEAR((top + bottom) / 2.0, 20.0, 2.0);
    EXPECT_GT(bottom - top, 15) << "an I of a 30-pixel em stands about 22 high";
}

TEST(LayerPainter, BadLayersAreRefusedWithWhy) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"a.png draw 4 4 blob 1 2 #FFFFFF", "unknown layer"},
        {"a.png draw 4 4 box 1 2 3 #FFFFFF", "box needs 5 numbers"},
        {"a.png draw 4 4 disc 1 2 #FFFFFF", "disc needs 3 or 4 numbers"},
        {"a.png draw 4 4 poly 1 2 3 4 #FFFFFF", "at least three"},
        {"a.png draw 4 4 star 2 2 2 1 1 #FFFFFF", "2 to 64 points"},
        {"a.png draw 4 4 disc 1 2 x #FFFFFF", "a number was expected"},
        {"a.png draw 4 4 disc 1 2 1", "needs a colour"},
        {"a.png draw 4 4 disc 1 2 1 #FFFFFF stroke 0", "stroke needs a width"},
        {"a.png draw 4 4 disc 1 2 1 #FFFFFF #000000 #FF0000", "more words"},
        {"a.png draw 4 4 text #FFFFFF", "its word first"},
        {"a.png draw 4 4 text A 2 2 2 #FFFFFF stroke 1", "grow, not stroke"},
        {"a.png draw 4 4 disc 1 2 1 #FFFFFF;", "an empty layer"},
        {"a.png draw 4 4 use nothing 0 0 4", "a shape defined above"},
        {"a.png draw 4 4 use dot 0 0 0", "SIZE above 0"},
        {"shape dot disc 50 50 10 #FFFFFF", "named twice"},
        {"shape lonely", "a name and its layers"},
    };
    for (const auto& c : cases) {
        RecipeBook book;
        // Each case gets a fresh book that already knows "dot". The second "shape dot" is
        // therefore a duplicate, and "use dot 0 0 0" gets past the name to the check of its size.
        ASSERT_TRUE(book.read("shape dot disc 50 50 10 #FFFFFF").error.empty());
        const ParsedRecipe parsed = book.read(c.line);
        EXPECT_FALSE(parsed.recipe) << c.line;
        // A fragment is enough, so the wording around it may change without breaking the case.
        EXPECT_NE(parsed.error.find(c.why), std::string::npos) << c.line << ": " << parsed.error;
    }
}

}  // namespace
}  // namespace pictures
