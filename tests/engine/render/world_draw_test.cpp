/*
 * Draws small scenes and checks single pixels of the 64 x 64 result. The helpers return JSON text
 * for a camera, a sphere or a sprite; a test joins these with commas, hands them to load, may
 * change the live objects, and then calls draw. Sprites serve where an exact colour matters, since
 * they are unlit, while the sphere tests settle for reddish. With a view of 60 degrees, one metre
 * at a depth of 5 m is about 11 pixels, counted from the centre at 32.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/render/draw_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace engine {
namespace {

using testing::near;
using testing::reddish;

constexpr const char* cWorldTable = R"({
  "textures": {"Halves": {"size": [2, 1], "image": "halves.png"}},
  "materials": {"Red": {"color": "#FF0000"}, "Green": {"color": "#00FF00"}, "Blue": {"color": "#0000FF"},
                "HalfRed": {"color": "#FF000080"}, "White": {"color": "#FFFFFF"}, "Shadow": {"color": "#000000"},
                "Halves": {"color": "#FFFFFF", "mainTexture": "Halves"}}
})";

// A camera at the origin looking along +z, and objects the test adds.
class WorldDrawTest : public testing::DrawTest {
protected:
    // The table has to be in place before a scene is loaded, because scenes refer to its materials
    // by name.
    WorldDrawTest() { useTable(cWorldTable); }

    // The fields are pasted in as raw JSON members, so the text may be empty but must not end in a
    // comma.
    static std::string camera(const std::string& name, const std::string& fields) {
        return R"({"name": ")" + name + R"(", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {)" +
               fields + "}}]}";
    }
    static std::string sphere(const std::string& name, const std::string& material, const std::string& position) {
        return R"({"name": ")" + name + R"(", "transform": {"position": )" + position +
               R"(}, "components": [{"type": "MeshFilter", "fields": {"shape": "Sphere"}},
               {"type": "MeshRenderer", "fields": {"material": "material:)" + material + R"("}}]})";
    }
    // Unlit, so its pixels are its colour.
    static std::string sprite(const std::string& name, const std::string& material, const std::string& position,
                              float size = 4.0f) {
        return R"({"name": ")" + name + R"(", "transform": {"position": )" + position + R"(, "scale": [)" +
               std::to_string(size) + ", " + std::to_string(size) + R"(, 1]}, "components": [
               {"type": "SpriteRenderer", "fields": {"material": "material:)" + material + R"("}}]})";
    }

    static int countPixels(const Frame& frame, const std::function<bool(Frame::Pixel)>& test) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) count += test(frame.pixel(x, y)) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(WorldDrawTest, RedSphereBeforeTheCameraFillsTheCentreOnly) {
    // ASSERT_NO_FATAL_FAILURE ends the test if an assertion inside load fails; by itself such a
    // failure would only leave load, and the test would go on to draw.
    ASSERT_NO_FATAL_FAILURE(load("ball", camera("Cam", R"("backgroundColor": "#000000")") + "," +
                                        sphere("Ball", "Red", "[0, 0, 5]")));
    const Frame frame = draw();
    // An even width has no middle pixel, so the four around the centre are checked.
    for (auto [x, y] : {std::pair{31, 31}, {32, 32}, {31, 32}, {32, 31}}) EXPECT_TRUE(reddish(frame.pixel(x, y)));
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) {
        EXPECT_EQ(frame.pixel(x, y), (Frame::Pixel{0, 0, 0, 255}));
    }
}

TEST_F(WorldDrawTest, HiddenSphereLeavesNoRedPixel) {
    const struct {
        const char* what;
        const char* position;
        std::function<void(SceneObject&)> change;
    } cases[] = {
        {"behind the camera", "[0, 0, -5]", [](SceneObject&) {}},
        {"renderer disabled", "[0, 0, 5]", [](SceneObject& o) { o.getComponent<MeshRenderer>()->setEnabled(false); }},
        {"object inactive", "[0, 0, 5]", [](SceneObject& o) { o.setActive(false); }},
        {"non-finite pose", "[0, 0, 5]",
         [](SceneObject& o) { o.transform().setLocalScale(std::numeric_limits<float>::infinity()); }},
    };
    int scene = 0;
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(load("hidden" + std::to_string(scene++),
                                camera("Cam", R"("backgroundColor": "#000000")") + "," +
                                    sphere("Ball", "Red", c.position) + "," + sprite("Other", "Blue", "[3, 0, 9]")));
        c.change(*scenes.findObject("Ball"));
        const Frame frame = draw();
        EXPECT_EQ(countPixels(frame, reddish), 0) << c.what;
        // Blue pixels prove that a frame was drawn at all; an empty picture would have no red
        // either.
        EXPECT_GT(countPixels(frame, [](Frame::Pixel p) { return p[2] > 200; }), 0) << c.what << ": the rest is drawn";
    }
}

TEST_F(WorldDrawTest, NearerObjectWinsWhateverTheOrder) {
    // Run in both listing orders, so that painting simply in file order would fail one of them.
    for (bool nearFirst : {true, false}) {
        const std::string nearer = sprite("Near", "Green", "[0, 0, 4]");
        const std::string farther = sprite("Far", "Red", "[0, 0, 6]");
        ASSERT_NO_FATAL_FAILURE(load(nearFirst ? "nearFirst" : "farFirst",
                                camera("Cam", "") + "," + (nearFirst ? nearer + "," + farther : farther + "," + nearer)));
        EXPECT_TRUE(near(draw().pixel(32, 32), {0, 255, 0, 255})) << (nearFirst ? "near first" : "far first");
    }
}

TEST_F(WorldDrawTest, HalfTransparentMaterialBlendsWithWhatIsBehind) {
    // Listed before the opaque one: transparent objects still draw after it.
    ASSERT_NO_FATAL_FAILURE(load("glass", camera("Cam", "") + "," + sprite("Glass", "HalfRed", "[0, 0, 4]") + "," +
                                         sprite("Wall", "Blue", "[0, 0, 6]")));
    // Alpha 0x80 is 128 / 255 = 0.502: red comes to 255 x 0.502 = 128, and 255 x 0.498 = 127 is
    // left of the blue.
    const Frame::Pixel p = draw().pixel(32, 32);
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_NEAR(p[2], 127, 3);
}

TEST_F(WorldDrawTest, HigherDepthCameraDrawsOverTheLower) {
    const struct {
        const char* over;  // fields of the second camera
        Frame::Pixel corner;
    } cases[] = {
        {R"("depth": 1, "backgroundColor": "#00FF00")", {0, 255, 0, 255}},   // its clear hides the first
        {R"("depth": -1, "backgroundColor": "#00FF00")", {0, 0, 255, 255}},  // drawn first, so hidden
        {R"("depth": 1, "backgroundColor": "#00FF00", "clearDepthOnly": true)", {0, 0, 255, 255}},
    };
    int scene = 0;
    for (const auto& c : cases) {
        // The corner shows whose clear colour remains, the centre that the ball is still seen.
        // First sets no depth, so its default has to lie between the -1 and 1 of the rows. With
        // clearDepthOnly the second camera keeps the blue beneath and draws its ball over it.
        ASSERT_NO_FATAL_FAILURE(load("cameras" + std::to_string(scene++),
                                camera("First", R"("backgroundColor": "#0000FF")") + "," + camera("Second", c.over) +
                                    "," + sprite("Ball", "Red", "[0, 0, 5]", 1.0f)));
        const Frame frame = draw();
        EXPECT_EQ(frame.pixel(0, 0), c.corner) << c.over;
        EXPECT_TRUE(reddish(frame.pixel(32, 32))) << c.over;
    }
}

TEST_F(WorldDrawTest, TwoColourPictureShowsItsHalvesWhereTheUvSays) {
    Frame halves(2, 1);
    halves.setPixel(0, 0, {255, 0, 0, 255});
    halves.setPixel(1, 0, {0, 0, 255, 255});
    writePicture("halves.png", halves);
    ASSERT_NO_FATAL_FAILURE(load("halves", camera("Cam", "") + "," + sprite("Quad", "Halves", "[0, 0, 5]")));
    Frame frame = draw();
    EXPECT_TRUE(near(frame.pixel(24, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(near(frame.pixel(40, 32), {0, 0, 255, 255}));

    // Pixel 24 lies in the left half of the quad and pixel 40 in the right. With 0.5 added, the
    // first reads the right half of the picture, while the second passes 1 and comes round to the
    // left half, so the texture has to repeat.
    scenes.findObject("Quad")->getComponent<SpriteRenderer>()->material()->setMainTextureOffset({0.5f, 0.0f});
    frame = draw();
    EXPECT_TRUE(near(frame.pixel(24, 32), {0, 0, 255, 255})) << "an offset of half swaps them";
    EXPECT_TRUE(near(frame.pixel(40, 32), {255, 0, 0, 255}));
}

TEST_F(WorldDrawTest, ColourSetThroughMaterialReachesThatRendererOnly) {
    ASSERT_NO_FATAL_FAILURE(load("shared", camera("Cam", "") + "," + sprite("Left", "White", "[-1, 0, 5]", 1.5f) + "," +
                                          sprite("Right", "White", "[1, 0, 5]", 1.5f)));
    // Asking for material() gives Left an instance of its own, so the White that Right uses keeps
    // its colour. Pixels 25 and 39 lie about 0.6 m either side of the centre, one on each sprite.
    scenes.findObject("Left")->getComponent<SpriteRenderer>()->material()->setColor(Color::fromBytes(0, 255, 0));
    const Frame frame = draw();
    EXPECT_TRUE(near(frame.pixel(25, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(near(frame.pixel(39, 32), {255, 255, 255, 255}));
}

TEST_F(WorldDrawTest, TriangleDataDrawsFromEitherSide) {
    for (const char* triangles : {"[0, 1, 2]", "[0, 2, 1]"}) {
        // Index 4 of the text is the digit of the second corner, so the scenes are called mesh1
        // and mesh2 and do not share a name.
        load(std::string("mesh") + triangles[4], camera("Cam", R"("backgroundColor": "#000000")") + R"(,
             {"name": "Wall", "transform": {"position": [0, 0, 5]}, "components": [
               {"type": "MeshFilter", "fields": {"mMesh": {"vertices": [[-2, -2, 0], [2, -2, 0], [0, 2, 0]],
                                                           "triangles": )" + triangles + R"(}}},
               {"type": "MeshRenderer", "fields": {"material": "material:Red"}}]})");
        EXPECT_TRUE(reddish(draw().pixel(32, 32))) << triangles;
    }
}

TEST_F(WorldDrawTest, FogFadesWhatTheCameraSeesIntoItsBackgroundWithDepth) {
    const struct {
        // The share of background is (depth - start) / (end - start), held to 0..1. For the card
        // at 5 m, 5 / 10 = 0.5 leaves red at 255 x 0.5, rounded to 128, and 5 / 4 is held to 1.
        // Equal start and end would divide by zero, so that pair means no fog.
        const char* fog;
        Frame::Pixel centre;
    } cases[] = {
        {R"("fogStart": 0, "fogEnd": 10)", {128, 0, 0, 255}},  // halfway at depth 5
        {R"("fogStart": 5, "fogEnd": 15)", {255, 0, 0, 255}},  // not yet begun
        {R"("fogStart": 0, "fogEnd": 4)", {0, 0, 0, 255}},     // all fog beyond its end
        {R"("fogStart": 8, "fogEnd": 8)", {255, 0, 0, 255}},   // no fog without a span
    };
    int scene = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fog);
        load("fog" + std::to_string(++scene),
             camera("Cam", std::string(R"("backgroundColor": "#000000", )") + c.fog) + "," + sprite("Card", "Red", "[0, 0, 5]"));
        EXPECT_TRUE(near(draw().pixel(32, 32), c.centre));
    }
}

// A blob shadow: a projector 1 m before a wall, facing it, darkens a square
// of twice its size on the wall, and only on a renderer that receives shadows.
TEST_F(WorldDrawTest, AProjectorLaysItsSquareOnSurfacesThatReceiveShadows) {
    for (const bool receives : {true, false}) {
        SCOPED_TRACE(receives ? "receives" : "does not receive");
        // The view at 5 m is 2 x 5 x tan 30° = 5.8 m wide and the wall is 8 m, so the wall fills
        // the frame and the sampled pixels all lie on it.
        load(receives ? "shadowed" : "unshadowed",
             camera("Cam", R"("backgroundColor": "#000000")") + R"(,
             {"name": "Wall", "transform": {"position": [0, 0, 5], "scale": [8, 8, 1]}, "components": [
               {"type": "MeshFilter", "fields": {"shape": "Quad"}},
               {"type": "MeshRenderer", "fields": {"material": "material:White", "receiveShadows": )" +
                 (receives ? "true" : "false") + R"(}}]},
             {"name": "Blob", "transform": {"position": [0, 0, 4]}, "components": [
               {"type": "Projector", "fields": {"orthographicSize": 0.5, "material": "material:Shadow"}}]})");
        const Frame frame = draw();
        // The wall faces the camera: lit at 0.45 + 0.55 x 0.505 of white.
        const Frame::Pixel lit{186, 186, 186, 255};
        // The black shadow material takes the wall's light away entirely. Without it the wall
        // keeps 0.45 + 0.55 x 0.505 = 0.728 of 255, which is 186.
        EXPECT_TRUE(near(frame.pixel(32, 32), receives ? Frame::Pixel{0, 0, 0, 255} : lit, 3));
        // At 5 m with a 60 degree view, the metre-wide square spans about 11 of the 64 pixels.
        EXPECT_TRUE(near(frame.pixel(32 + 9, 32), lit, 3)) << "beside the square";
        // Nine pixels from the centre is outside the square's half width of about 5.5, here along
        // y as above along x.
        EXPECT_TRUE(near(frame.pixel(32, 32 - 9), lit, 3));
    }
}

}  // namespace
}  // namespace engine
