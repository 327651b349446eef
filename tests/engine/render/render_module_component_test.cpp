/*
 * Checks render components as scene data sets them up, and the quality settings kept by the render
 * module. Values are tested on two paths with different rules: the loader refuses a bad field and
 * reports the object and field, while a setter called at run time keeps the component usable by
 * clamping or ignoring the value. Asset references in fields are resolved against the fixture's
 * table, and colour materials are made in place without an entry there.
 */
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using RenderModuleTest = testing::RenderSceneTest;

TEST_F(RenderModuleTest, GradingAndBlobShadowComeFromSceneData) {
    ASSERT_TRUE(loadObjects("stage", R"(
      {"name": "Cam", "components": [{"type": "Camera"},
          {"type": "ColorGradingEffect", "fields": {"lookupTexture": "texture:LutWarm", "blend": 0.25}}]},
      {"name": "Shadow", "transform": {"position": [0, 5, 0], "rotation": [90, 0, 0]},
       "components": [{"type": "Projector", "fields": {"orthographicSize": 0.6, "material": "material:Glass"}}]})"));
    ColorGradingEffect& grading = *scenes.findObject("Cam")->getComponent<ColorGradingEffect>();
    // Compares with the table's own handle, so the field must refer to the shared asset and not to
    // a copy.
    EXPECT_EQ(grading.lookupTexture(), render.assets().texture("LutWarm"));
    EXPECT_EQ(grading.blend(), 0.25f);

    LogCapture log;
    // Above the range, 1.5 is clamped to 1; NaN has no nearest end, so it is ignored and 1 stays.
    grading.setBlend(1.5f);
    EXPECT_EQ(grading.blend(), 1.0f);
    grading.setBlend(NAN);
    EXPECT_EQ(grading.blend(), 1.0f);
    // Null is accepted here and clears the texture.
    grading.setLookupTexture(nullptr);
    EXPECT_EQ(grading.lookupTexture(), nullptr);

    Projector& shadow = *scenes.findObject("Shadow")->getComponent<Projector>();
    EXPECT_EQ(shadow.orthographicSize(), 0.6f);
    EXPECT_EQ(shadow.material(), render.assets().material("Glass"));
    // A turn of 90 degrees about x takes forward from +z to -y, so the projector points straight
    // down.
    EXPECT_NEAR(shadow.transform().forward().y, -1.0f, 1e-6f);
    // Zero is refused rather than clamped: the loaded 0.6 stays.
    shadow.setOrthographicSize(0.0f);
    EXPECT_EQ(shadow.orthographicSize(), 0.6f);
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
}

TEST_F(RenderModuleTest, OutOfRangeValuesAreRefusedAtLoadNamingTheObject) {
    struct Bad {
        const char* component;
        const char* error;
    };
    // The first two cases are numbers out of range, the last two are values of the wrong type; a 1
    // is not taken for true.
    const Bad cases[] = {
        {R"({"type": "ColorGradingEffect", "fields": {"blend": 2}})",
         "object 'Fx', field 'ColorGradingEffect.blend': must be within 0..1, not 2"},
        {R"({"type": "Projector", "fields": {"orthographicSize": 0}})",
         "object 'Fx', field 'Projector.orthographicSize': must be at least 0.001, not 0"},
        {R"({"type": "Camera", "fields": {"fieldOfView": "wide"}})",
         "object 'Fx', field 'Camera.fieldOfView': expected a number"},
        {R"({"type": "Animator", "fields": {"applyRootMotion": 1}})",
         "object 'Fx', field 'Animator.applyRootMotion': expected true or false"},
    };
    int scene = 0;
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.component);
        std::string error;
        EXPECT_FALSE(loadObjects("bad" + std::to_string(++scene),
                                 std::string(R"({"name": "Fx", "components": [)") + c.component + "]}", &error));
        // Matches part of the message, since the loader puts the scene's file name in front and
        // that differs for each case.
        EXPECT_THAT(error, ::testing::HasSubstr(c.error));
    }
}

// A tool's model names its colours in place: each such material is its
// renderer's own and that colour alone; anything not a colour is refused.
TEST_F(RenderModuleTest, AColourMaterialIsThatColourAlone) {
    ASSERT_TRUE(loadObjects("coloured", R"(
      {"name": "Ear", "components": [{"type": "MeshFilter", "fields": {"shape": "Sphere"}},
          {"type": "MeshRenderer", "fields": {"material": "color:#F0922E"}}]},
      {"name": "Shell", "components": [{"type": "MeshFilter", "fields": {"shape": "Sphere"}},
          {"type": "MeshRenderer", "fields": {"material": "color:#F4F8FF40"}}]})"));
    const auto& ear = scenes.findObject("Ear")->getComponent<MeshRenderer>()->sharedMaterial();
    const auto& shell = scenes.findObject("Shell")->getComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_NE(ear, nullptr);
    EXPECT_EQ(ear->color(), Color::fromBytes(0xF0, 0x92, 0x2E));
    // Eight hex digits carry alpha last: 40 is 64 of 255, about a quarter opaque. Six digits, as
    // for the ear, leave the colour opaque.
    EXPECT_EQ(shell->color(), Color::fromBytes(0xF4, 0xF8, 0xFF, 0x40));
    EXPECT_FALSE(ear->mainTexture());

    std::string error;
    EXPECT_FALSE(loadObjects("uncoloured", R"({"name": "Ear", "components": [{"type": "MeshRenderer",
        "fields": {"material": "color:orange"}}]})", &error));
    // The message quotes what follows the "color:" prefix, so the author of the data can find the
    // wrong word.
    EXPECT_THAT(error, ::testing::HasSubstr("no color named 'orange'"));
}

TEST_F(RenderModuleTest, ColourGradingOffACameraWarns) {
    LogCapture log;
    // The warning comes from adding the component to an active object; no step or draw is needed
    // to raise it.
    scenes.createObject("Lonely").addComponent<ColorGradingEffect>();
    EXPECT_TRUE(log.contains("[ColorGradingEffect] 'Lonely' has no Camera"));
}

TEST_F(RenderModuleTest, QualityIsRecordedAndResets) {
    // This has to be a reference, since the checks below ask the module again and expect to see
    // the changes.
    QualitySettings& quality = render.quality();
    quality.setLevel(0);
    quality.setShadows(ShadowMode::HardOnly);
    quality.setShadowResolution(ShadowResolution::Low);
    quality.setShadowDistance(40.0f);
    EXPECT_EQ(render.quality().level(), 0);
    EXPECT_EQ(render.quality().shadows(), ShadowMode::HardOnly);
    EXPECT_EQ(render.quality().shadowDistance(), 40.0f);

    render.resetQuality();
    // Expected values come from a fresh QualitySettings, so they follow its defaults, except for
    // the distance, which is pinned to 70.
    EXPECT_EQ(render.quality().level(), QualitySettings().level());
    EXPECT_EQ(render.quality().shadows(), QualitySettings().shadows());
    EXPECT_EQ(render.quality().shadowResolution(), QualitySettings().shadowResolution());
    EXPECT_EQ(render.quality().shadowDistance(), 70.0f);
}

}  // namespace
}  // namespace engine
