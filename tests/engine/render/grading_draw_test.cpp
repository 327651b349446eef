/*
 * Checks which parts of a frame a colour grading effect changes, by drawing a scene and reading
 * one pixel from each part. The scene puts a white image on the camera's own canvas and another on
 * an overlay, over a black camera background. The lookup picture is one flat magenta, so any
 * graded colour becomes magenta whatever it was before, and ungraded parts keep their black or
 * white.
 */
#include "engine/base/log.h"
#include "tests/engine/render/draw_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::near;

// Of the three entries Magenta alone can grade: Crooked has a picture of 10 x 4, a shape that is
// refused, and Blank names no image.
constexpr const char* cGradingTable = R"({
  "textures": {"Magenta": {"size": [16, 4], "image": "magenta.png"},
               "Crooked": {"size": [10, 4], "image": "crooked.png"},
               "Blank": {"size": [16, 4]}}
})";

constexpr Frame::Pixel cMagenta{255, 0, 255, 255};
constexpr Frame::Pixel cWhite{255, 255, 255, 255};
constexpr Frame::Pixel cBlack{0, 0, 0, 255};

// A black camera with a grading effect, a white image on its camera canvas
// (left half) and a white image on an overlay (top strip).
class GradingDrawTest : public testing::DrawTest {
protected:
    // The base constructor has already emptied and created the folder, so the pictures can be
    // written here.
    GradingDrawTest() {
        useTable(cGradingTable);
        writePicture("magenta.png", flat(16, 4, cMagenta));
        writePicture("crooked.png", flat(10, 4, cMagenta));
    }

    // The blend is the share of the ungraded picture that is kept: 0 grades fully and 1 changes
    // nothing.
    void loadGraded(const std::string& name, const std::string& table, float blend) {
        load(name, R"({"name": "Cam", "components": [
                {"type": "Camera", "fields": {"backgroundColor": "#000000"}},
                {"type": "ColorGradingEffect", "fields": {"lookupTexture": "texture:)" + table + R"(", "blend": )" +
                       std::to_string(blend) + R"(}}]},
              {"name": "Back", "components": [{"type": "Canvas", "fields": {"mRenderMode": "ScreenSpaceCamera",
                                                                            "mWorldCamera": "object:Cam"}}],
               "children": [{"name": "Half", "components": [
                 {"type": "RectTransform", "fields": {"mAnchorMin": [0, 0], "mAnchorMax": [0.5, 1], "mSizeDelta": [0, 0]}},
                 {"type": "Image"}]}]},
              {"name": "Front", "components": [{"type": "Canvas"}],
               "children": [{"name": "Strip", "components": [
                 {"type": "RectTransform", "fields": {"mAnchorMin": [0, 0.75], "mAnchorMax": [1, 1], "mSizeDelta": [0, 0]}},
                 {"type": "Image"}]}]})");
    }

    struct Probes {
        Frame::Pixel picture, backdrop, overlay;
    };
    Probes probe() {
        const Frame frame = draw(64, 64);
        // Rows count from the bottom. On a 64 x 64 frame the backdrop covers x below 32 and the
        // strip covers y from 0.75 x 64 = 48 up. So (48, 16) is bare camera, (16, 16) is backdrop
        // and (32, 56) is overlay.
        return {frame.pixel(48, 16), frame.pixel(16, 16), frame.pixel(32, 56)};
    }
};

TEST_F(GradingDrawTest, TableGradesTheCameraAndItsBackdropNotTheOverlay) {
    loadGraded("graded", "Magenta", 0.0f);
    const Probes p = probe();
    EXPECT_TRUE(near(p.picture, cMagenta));
    EXPECT_TRUE(near(p.backdrop, cMagenta));
    EXPECT_TRUE(near(p.overlay, cWhite));
}

TEST_F(GradingDrawTest, BlendOneLeavesThePicture) {
    loadGraded("ungraded", "Magenta", 1.0f);
    const Probes p = probe();
    EXPECT_TRUE(near(p.picture, cBlack));
    EXPECT_TRUE(near(p.backdrop, cWhite));
}

TEST_F(GradingDrawTest, TableWithoutAUsablePictureGradesNothingWithOneWarning) {
    int scene = 0;
    for (const char* table : {"Crooked", "Blank"}) {
        loadGraded("faulty" + std::to_string(scene++), table, 0.0f);
        // Capturing starts after the load, so the count covers the two draws. The second draw is
        // there to show that the warning is not repeated each frame.
        LogCapture log;
        Probes p = probe();
        p = probe();
        EXPECT_TRUE(near(p.picture, cBlack)) << table;
        EXPECT_TRUE(near(p.backdrop, cWhite)) << table;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << table;
    }
}

}  // namespace
}  // namespace engine
