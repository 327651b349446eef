/*
 * Checks how pictures get from PNG files into memory, and what happens when one cannot be used.
 * The store hands out a shared picture when the file decodes and has the size its entry states;
 * otherwise it warns once and gives null, and drawing goes on without the texture. The codec is
 * tested by itself with a round trip.
 */
#include "engine/base/log.h"
#include "engine/render/png_codec.h"
#include "engine/render/picture_store.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/draw_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

class PictureStoreTest : public testing::DrawTest {};

TEST_F(PictureStoreTest, UnusablePictureWarnsOnceAndIsNone) {
    writePicture("good.png", flat(4, 2, {1, 2, 3, 255}));
    // One pixel wider than the limit, and its case below asks for that same size, so the side
    // limit is what refuses it and not a size mismatch.
    writePicture("huge.png", Frame(PictureStore::cMaxSide + 1, 1));
    std::ofstream(mImages / "junk.png") << "not a picture";
    const struct {
        const char* file;
        int width, height;
        const char* why;
    } cases[] = {
        {"absent.png", 4, 2, "missing"},
        {"junk.png", 4, 2, "unreadable"},
        {"huge.png", PictureStore::cMaxSide + 1, 1, "above 4096x4096"},
        {"good.png", 2, 4, "4x2 where its entry says 2x4"},
    };
    for (const auto& c : cases) {
        // A new store for each case, because a store remembers that it has warned; the second
        // lookup must stay silent.
        PictureStore store(mImages);
        LogCapture log;
        EXPECT_EQ(store.picture(c.file, c.width, c.height), nullptr) << c.file;
        EXPECT_EQ(store.picture(c.file, c.width, c.height), nullptr) << c.file;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << c.file;
        EXPECT_TRUE(log.contains(c.why)) << c.file;
    }
    PictureStore store(mImages);
    const auto good = store.picture("good.png", 4, 2);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->pixel(3, 1), (Frame::Pixel{1, 2, 3, 255}));
    // Compares pointers: a second read of the file would give a different frame.
    EXPECT_EQ(store.picture("good.png", 4, 2), good) << "read once and kept";
}

// The packaged pictures first, then those the build's tools made.
TEST(PictureStoreFolders, ThePackagedAndTheMadePicturesAreBothFound) {
    LogCapture log;
    PictureStore store;
    EXPECT_NE(store.picture("Building.png", 256, 256), nullptr) << "from assets/images";
    EXPECT_NE(store.picture("Icon_Pip.png", 96, 96), nullptr) << "made by the figures";
    EXPECT_EQ(store.picture("Nowhere.png", 8, 8), nullptr);
    // The one warning is for the missing picture, so the two that were found raised none.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(PictureStoreTest, TextureWithoutItsPictureDrawsFlat) {
    useTable(R"({"textures": {"Lost": {"size": [8, 8], "image": "lost.png"}},
                 "materials": {"Teal": {"color": "#00FFFF", "mainTexture": "Lost"}}})");
    load("flat", R"({"name": "Cam", "components": [{"type": "Camera"}]},
                    {"name": "Quad", "transform": {"position": [0, 0, 5], "scale": [4, 4, 1]},
                     "components": [{"type": "SpriteRenderer", "fields": {"material": "material:Teal"}}]})");
    // The quad covers the middle of the frame, and the pixel there is the material's colour alone.
    EXPECT_TRUE(testing::near(draw().pixel(32, 32), {0, 255, 255, 255}));
}

// The two set pixels sit in opposite corners with different values, so flipped rows or swapped
// channels would show. Alpha 40 checks that translucent pixels come back unchanged.
TEST(PngCodec, RoundTripKeepsEveryPixelAndRow) {
    Frame frame(3, 2);
    frame.setPixel(0, 0, {10, 20, 30, 40});
    frame.setPixel(2, 1, {200, 100, 50, 255});
    const DecodedPng decoded = decodePng(encodePng(frame), 16);
    ASSERT_TRUE(decoded.frame) << decoded.error;
    EXPECT_EQ(decoded.frame->bytes(), frame.bytes());
    // The frame is 3 wide, so a limit of 2 refuses it while 16 above lets it through.
    EXPECT_FALSE(decodePng(encodePng(frame), 2).frame) << "refused above the side limit";
}

}  // namespace
}  // namespace engine
