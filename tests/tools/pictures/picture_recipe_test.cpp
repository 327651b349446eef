/*
 * Checks the one-line picture recipes, the lookup tables they can make and the packaged PNG files
 * built from them. The first tests parse single lines and look at pixels or error texts. The later
 * ones decode packaged pictures and compare them with what the recipes produce now, or run a frame
 * through the neutral table. Pixels are read straight from the frame here, so row 0 is the bottom
 * one.
 */
#include "tools/pictures/picture_recipe.h"
#include "tools/pictures/recipe_book.h"

#include "engine/render/lut_grading.h"
#include "engine/render/png_codec.h"
#include "engine/render/picture_store.h"
#include "engine/storage/asset_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace pictures {
namespace {

using engine::Frame;

// Reads the file's raw bytes and decodes them. A file that can't be opened gives no bytes, so
// callers assert on the result before using it.
std::optional<Frame> packaged(const std::string& file) {
    std::ifstream in(engine::PictureStore::defaultFolder() / file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::decodePng(bytes, 4096).frame;
}

// The probes sit on either side of the edges. In a picture 4 wide the halves meet between columns
// 1 and 2. In the 8 by 8 circle the corner pixel's centre is about 4.9 from the middle, outside
// the radius of 4.
TEST(PictureRecipe, ShapesPaintWhereTheyShould) {
    const ParsedRecipe halves = parsePictureRecipe("h.png halves 4 2 #FF0000 #0000FF80");
    ASSERT_TRUE(halves.recipe) << halves.error;
    EXPECT_EQ(halves.recipe->picture.pixel(1, 1), (Frame::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(halves.recipe->picture.pixel(2, 0), (Frame::Pixel{0, 0, 255, 128}));
    const ParsedRecipe circle = parsePictureRecipe("c.png circle 8 8 #FFFFFF #00000000");
    ASSERT_TRUE(circle.recipe) << circle.error;
    EXPECT_EQ(circle.recipe->picture.pixel(4, 4)[3], 255);
    EXPECT_EQ(circle.recipe->picture.pixel(0, 0)[3], 0);
}

TEST(PictureRecipe, LutStepsApplyInOrder) {
    const ParsedRecipe grey = parsePictureRecipe("g.png lut 4 saturation 0");
    ASSERT_TRUE(grey.recipe) << grey.error;
    // A table of size 4 is a strip of four 4 by 4 tiles, hence 16 wide. Red runs along x within a
    // tile.
    EXPECT_EQ(grey.recipe->picture.width(), 16);
    const Frame::Pixel red = grey.recipe->picture.pixel(3, 0);  // tile 0, red full
    EXPECT_EQ(red[0], red[1]);
    EXPECT_EQ(red[1], red[2]);
    // The matrix rows swap red and green and keep blue. Pixel (1,0) of a size 2 table holds full
    // red, which comes out as full green, and posterizing to two levels leaves 0 and 255 where
    // they are.
    const ParsedRecipe swap = parsePictureRecipe("s.png lut 2 matrix 0 1 0 1 0 0 0 0 1 posterize 2");
    ASSERT_TRUE(swap.recipe) << swap.error;
    EXPECT_EQ(swap.recipe->picture.pixel(1, 0), (Frame::Pixel{0, 255, 0, 255})) << "red becomes green";
}

TEST(PictureRecipe, BadLinesAreRefusedWithWhy) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"", "file name"},
        {"picture.jpg flat 1 1 #FFFFFF", "file name"},
        {"dir/a.png flat 1 1 #FFFFFF", "file name"},
        {"a.png", "no recipe"},
        {"a.png wavy 1 1", "unknown recipe"},
        {"a.png flat 0 1 #FFFFFF", "width and height"},
        {"a.png flat 5000 1 #FFFFFF", "width and height"},
        {"a.png flat 1 1 red", "colour"},
        {"a.png halves 2 2 #FFFFFF", "two colours"},
        {"a.png flat 1 1 #FFFFFF extra", "more words"},
        {"a.png lut 1", "size"},
        {"a.png lut 65", "size"},
        {"a.png lut 4 matrix 1 0 0", "nine numbers"},
        {"a.png lut 4 saturation -1", "saturation"},
        {"a.png lut 4 posterize 1", "levels"},
        {"a.png lut 4 blur 2", "unknown lut step"},
    };
    for (const auto& c : cases) {
        const ParsedRecipe parsed = parsePictureRecipe(c.line);
        EXPECT_FALSE(parsed.recipe) << c.line;
        EXPECT_NE(parsed.error.find(c.why), std::string::npos) << c.line << ": " << parsed.error;
    }
}

TEST(PictureRecipe, BuiltPicturesAreWhatTheirRecipesMake) {
    // The book is shared by the three files, so names defined in one file carry over to those read
    // after it.
    RecipeBook book;
    int checked = 0;
    for (const char* file : {"recipes.txt", "glyphs.txt", "sprites.txt"}) {
        std::ifstream recipes(engine::AssetPaths::root() / "images" / file);
        ASSERT_TRUE(recipes) << file;
        for (std::string line; std::getline(recipes, line);) {
            const ParsedRecipe parsed = book.read(line);
            ASSERT_TRUE(parsed.error.empty()) << line << ": " << parsed.error;
            // A line can be accepted without making a picture; there is then no file to compare.
            if (!parsed.recipe) continue;
            const std::optional<Frame> built = packaged(parsed.recipe->fileName);
            ASSERT_TRUE(built) << parsed.recipe->fileName;
            // Compares decoded pixels, not the PNG files themselves, so a different compression of
            // the same picture passes.
            EXPECT_EQ(built->bytes(), parsed.recipe->picture.bytes()) << parsed.recipe->fileName << " is stale";
            ++checked;
        }
    }
    // Keeps the test from passing when the files yield hardly any recipes.
    EXPECT_GE(checked, 6);
}

TEST(PictureRecipe, NeutralLutMovesNoChannelByMoreThanTwo) {
    const std::optional<Frame> neutral = packaged("LutNeutral.png");
    ASSERT_TRUE(neutral);
    ASSERT_EQ(engine::lookupTableSize(*neutral), 32);
    // The 65536 pixels hold each pair of red and green once, so values between the table's 32
    // steps are tested as well.
    Frame every(256, 256);  // red across, green up, blue stepping with both
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) every.setPixel(x, y, {std::uint8_t(x), std::uint8_t(y), std::uint8_t((x * 7 + y * 13) % 256), 255});
    }
    Frame graded = every;
    engine::gradeFrame(graded, *neutral, 0.0f);
    int worst = 0;
    for (std::size_t i = 0; i < every.bytes().size(); ++i) {
        // Subtracts as int, so that a channel that got darker gives a negative difference and not
        // a wrapped one. Alpha is compared too, as the loop runs over all the bytes.
        worst = std::max(worst, std::abs(int(every.bytes()[i]) - int(graded.bytes()[i])));
    }
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace pictures
