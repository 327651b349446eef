/*
 * Checks the draw list that comes out of a loaded scene without rendering it. Each test loads
 * objects from scene data, may change components afterwards, then calls build(), which steps the
 * engine once and walks the scenes and canvases again. What is asserted is the order of cameras,
 * the order of batches within a camera, and whether a canvas lands in a camera's batches or in the
 * overlay. Nothing is carried over between builds in these expectations, so a later build has to
 * show the scene as it is by then.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_module.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The walk alone, no GL: what the list holds and in which order.
class DrawListBuilderTest : public testing::RenderSceneTest {
protected:
    void load(const std::string& name, const std::string& objects) {
        std::string error;
        ASSERT_TRUE(loadObjects(name, objects, &error)) << error;
    }
    DrawList build() {
        // The screen is set before the step so canvases are laid out for the same 64 x 64 that the
        // builder is given.
        engine.input().setScreen({64, 64});
        engine.step();
        return mBuilder.build(scenes, UiRaycaster(engine.get<UiModule>().canvases(), scenes).drawOrder(), 64, 64);
    }
    DrawListBuilder mBuilder;
};

// Depths 2, -1 and 2 give B, A, C: B is lowest, and A stays ahead of C because it comes first in
// the document. The background colours serve to tell the cameras apart.
TEST_F(DrawListBuilderTest, CamerasGoLowestDepthFirstTiesInDocumentOrder) {
    ASSERT_NO_FATAL_FAILURE(load("cameras", R"(
      {"name": "A", "components": [{"type": "Camera", "fields": {"depth": 2, "backgroundColor": "#0000AA"}}]},
      {"name": "B", "components": [{"type": "Camera", "fields": {"depth": -1, "backgroundColor": "#0000BB"}}]},
      {"name": "C", "components": [{"type": "Camera", "fields": {"depth": 2, "backgroundColor": "#0000CC"}}]},
      {"name": "Off", "components": [{"type": "Camera"}]},
      {"name": "Asleep", "active": false, "components": [{"type": "Camera"}]})"));
    // Two ways of being off are covered: a disabled component on an active object here, and an
    // enabled component on the inactive object "Asleep". Neither may reach the list, which leaves
    // three of five.
    scenes.findObject("Off")->getComponent<Camera>()->setEnabled(false);
    const DrawList list = build();
    ASSERT_EQ(list.cameras.size(), 3u);
    EXPECT_EQ(list.cameras[0].background, Color::fromBytes(0, 0, 0xBB));
    EXPECT_EQ(list.cameras[1].background, Color::fromBytes(0, 0, 0xAA));
    EXPECT_EQ(list.cameras[2].background, Color::fromBytes(0, 0, 0xCC));
}

// The objects stand at depths 3, 9 and 6 in document order, so neither document order nor one sort
// by distance gives the expected result. Solid is the farthest and still goes first; the glass at
// 6 then precedes the glass at 3, since blending needs what lies behind to be drawn already.
TEST_F(DrawListBuilderTest, TransparentObjectsFollowTheOpaqueFarToNear) {
    // "Glass" from the fixture's table is translucent; the default material is not.
    ASSERT_NO_FATAL_FAILURE(load("order", R"(
      {"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "NearGlass", "transform": {"position": [0, 0, 3]},
       "components": [{"type": "SpriteRenderer", "fields": {"material": "material:Glass"}}]},
      {"name": "Solid", "transform": {"position": [0, 0, 9]}, "components": [{"type": "SpriteRenderer"}]},
      {"name": "FarGlass", "transform": {"position": [0, 0, 6]},
       "components": [{"type": "SpriteRenderer", "fields": {"material": "material:Glass"}}]})"));
    const DrawList list = build();
    ASSERT_EQ(list.cameras.size(), 1u);
    const auto& batches = list.cameras[0].batches;
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_FALSE(batches[0].blended);
    EXPECT_TRUE(batches[1].blended);
    // With a perspective camera clip.w grows with the distance in front of it, so it can stand in
    // for depth here.
    EXPECT_GT(batches[1].vertices[0].clip.w, batches[2].vertices[0].clip.w) << "the farther glass first";
}

TEST_F(DrawListBuilderTest, CameraCanvasIsItsCamerasBackdropUnlessTheCameraDrawsNothing) {
    for (bool cameraOn : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(load(cameraOn ? "withCamera" : "withoutCamera", R"(
          {"name": "Cam", "components": [{"type": "Camera"}]},
          {"name": "Back", "components": [{"type": "Canvas", "fields": {"mRenderMode": "ScreenSpaceCamera",
                                                                        "mWorldCamera": "object:Cam"}}],
           "children": [{"name": "I", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
          {"name": "Front", "components": [{"type": "Canvas"}],
           "children": [{"name": "J", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})"));
        // The canvas keeps its reference to the camera's object in both passes; just the
        // component's enabled state differs. A canvas whose camera does not draw must still
        // appear, so it moves to the overlay and makes two batches there.
        scenes.findObject("Cam")->getComponent<Camera>()->setEnabled(cameraOn);
        const DrawList list = build();
        if (cameraOn) {
            ASSERT_EQ(list.cameras.size(), 1u);
            EXPECT_EQ(list.cameras[0].batches.size(), 1u);
            EXPECT_EQ(list.overlay.size(), 1u);
        } else {
            EXPECT_TRUE(list.cameras.empty());
            EXPECT_EQ(list.overlay.size(), 2u) << "the camera canvas joins the overlay in draw order";
        }
    }
}

TEST_F(DrawListBuilderTest, MeshRendererDrawsWhateverFilterItsObjectHasNow) {
    ASSERT_NO_FATAL_FAILURE(load("refiltered", R"(
      {"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "Box", "transform": {"position": [0, 0, 5]},
       "components": [{"type": "MeshFilter", "fields": {"shape": "Cube"}}, {"type": "MeshRenderer"}]})"));
    SceneObject& box = *scenes.findObject("Box");
    // Builds a fresh list on each call, so every count reflects the components present at that
    // moment. An object without a batch counts as zero corners, which keeps the missing filter
    // case from indexing an empty vector.
    auto drawnCorners = [&]() -> std::size_t {
        const DrawList list = build();
        const auto& batches = list.cameras.at(0).batches;
        return batches.empty() ? 0 : batches[0].vertices.size();
    };
    // Vertices are stored per triangle corner, not shared: 6 faces x 2 triangles x 3 corners = 36.
    EXPECT_EQ(drawnCorners(), 36u) << "twelve triangles";
    box.removeComponent(*box.getComponent<MeshFilter>());
    EXPECT_EQ(drawnCorners(), 0u) << "nothing to draw";
    // A filter added without fields falls back to the quad, hence 2 x 3 = 6 corners. The renderer
    // was never touched, so it must look up the filter at build time and not hold on to the
    // removed one.
    box.addComponent<MeshFilter>();
    EXPECT_EQ(drawnCorners(), 6u) << "a quad's two triangles";
}

}  // namespace
}  // namespace engine
