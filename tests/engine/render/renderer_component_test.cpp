/*
 * Checks how renderer and filter components behave once scene JSON has been loaded against the
 * fixture's small asset table. The scene text goes through loadObjects, which writes a file and
 * loads it, and the tests then read and change the live components. Two ownership rules run
 * through them: one material stands behind several renderers until one asks for its own, while a
 * mesh belongs to its filter alone. Other tests feed faulty tables and scenes to the loaders and
 * expect a refusal whose message says where the fault lies.
 */
#include "engine/base/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/asset_paths.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

class RendererComponentTest : public testing::RenderSceneTest {
protected:
    // Two buildings and a sprite sharing the table's "Rock".
    void loadStreet() {
        // A names its shape and B leaves it out, which gives B the default quad of 4 vertices that
        // the uv test counts on. ASSERT_TRUE returns from the function it stands in, so this
        // helper has to return void.
        ASSERT_TRUE(loadObjects("street", R"(
          {"name": "A", "components": [{"type": "MeshFilter", "fields": {"shape": "Cube"}},
                                       {"type": "MeshRenderer", "fields": {"material": "material:Rock"}}]},
          {"name": "B", "components": [{"type": "MeshFilter"},
                                       {"type": "MeshRenderer", "fields": {"material": "material:Rock",
                                                                           "castShadows": false}}]},
          {"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"material": "material:Rock",
                                                                             "color": "#FF000080"}}]})"));
        a = scenes.findObject("A")->getComponent<MeshRenderer>();
        b = scenes.findObject("B")->getComponent<MeshRenderer>();
    }

    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(RendererComponentTest, SceneDataNamesTheTablesSharedMaterial) {
    loadStreet();
    const std::shared_ptr<Material> rock = render.assets().material("Rock");
    EXPECT_EQ(a->sharedMaterial(), rock);
    EXPECT_EQ(b->sharedMaterial(), rock);
    EXPECT_EQ(rock->color(), Color::fromBytes(128, 128, 128));
    EXPECT_EQ(rock->mainTexture()->name, "Stone");
    EXPECT_EQ(rock->mainTexture()->width, 64);
    EXPECT_EQ(rock->mainTextureOffset(), Vector2(0.25f, 0.0f));
    EXPECT_TRUE(a->castShadows());
    EXPECT_FALSE(b->castShadows());
    EXPECT_EQ(scenes.findObject("S")->getComponent<SpriteRenderer>()->color(), Color::fromBytes(255, 0, 0, 128));
}

TEST_F(RendererComponentTest, OwnMaterialChangeReachesNoOtherUser) {
    loadStreet();
    const std::shared_ptr<Material> rock = render.assets().material("Rock");
    // The first material() call copies Rock and puts the copy in its place on this renderer, so
    // from here sharedMaterial() on a returns the instance too. The renderer keeps it alive, which
    // lets a plain reference be held.
    Material& own = *a->material();
    own.setColor(Material::cTintColor, Color::black());
    own.setMainTextureOffset({0.5f, 0.75f});
    EXPECT_NE(a->sharedMaterial(), rock);
    EXPECT_EQ(a->material().get(), &own) << "the instance is made once";
    EXPECT_EQ(own.name(), "Rock (Instance)");
    EXPECT_EQ(own.mainTexture(), rock->mainTexture());

    // Rock has no tintColor in the table, so white is the default it must still show after the
    // instance was tinted black.
    EXPECT_EQ(rock->getColor(Material::cTintColor), Color::white());
    EXPECT_EQ(rock->mainTextureOffset(), Vector2(0.25f, 0.0f));
    EXPECT_EQ(b->sharedMaterial(), rock);

    // A change to the shared material reaches every renderer still sharing it.
    rock->setColor(Color::black());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::black());
    // The instance took Rock's grey when it was made and has no link back, so blackening Rock
    // later does not show here.
    EXPECT_EQ(own.color(), Color::fromBytes(128, 128, 128));
}

TEST_F(RendererComponentTest, OneRenderersMaterialGivenToAnother) {
    loadStreet();
    // An instance can be given away like any other material: b then shares it, and both hold the
    // same object until b calls material().
    const std::shared_ptr<Material> golden = a->material();
    golden->setColor(Color::fromBytes(255, 215, 0));
    b->setSharedMaterial(golden);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::fromBytes(255, 215, 0));

    // b asking for its own copy leaves a's instance alone, and the reverse.
    b->material()->setColor(Color::black());
    EXPECT_EQ(golden->color(), Color::fromBytes(255, 215, 0));
    EXPECT_EQ(a->material(), golden);

    SceneObject& bare = scenes.createObject("Bare");
    MeshRenderer& none = bare.addComponent<MeshRenderer>();
    // With no material set, material() still has to return something to write to, so it makes an
    // instance of one named Default.
    EXPECT_EQ(none.sharedMaterial(), nullptr);
    EXPECT_EQ(none.material()->name(), "Default (Instance)");
}

TEST_F(RendererComponentTest, EachObjectRewritesItsOwnUvSet) {
    loadStreet();
    Mesh& cube = scenes.findObject("A")->getComponent<MeshFilter>()->mesh();
    Mesh& quad = scenes.findObject("B")->getComponent<MeshFilter>()->mesh();
    // Six faces of four corners make 24: faces do not share corners, so each can have its own
    // texture coordinates.
    ASSERT_EQ(cube.vertexCount(), 24);
    ASSERT_EQ(quad.vertexCount(), 4);
    EXPECT_EQ(quad.uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    std::vector<Vector2> scrolled = quad.uv();
    for (Vector2& uv : scrolled) uv.x += 0.125f;
    quad.setUv(scrolled);
    EXPECT_EQ(quad.uv()[1], Vector2(1.125f, 0.0f));
    SceneObject& other = scenes.createObject("Other");
    // A filter added after the scroll still gets the untouched quad, which shows that setUv wrote
    // to one object's mesh and not to a common template.
    EXPECT_EQ(other.addComponent<MeshFilter>().mesh().uv()[1], Vector2(1.0f, 0.0f));

    LogCapture log;
    // One coordinate for four vertices is refused whole with a log line, so the scrolled set from
    // before stays.
    quad.setUv({{0, 0}});
    EXPECT_EQ(quad.uv()[1], Vector2(1.125f, 0.0f));
    EXPECT_TRUE(log.contains("[Mesh] 1 texture coordinates for 4 vertices"));
}

// One refusal: a label for the failure trace, the faulty input, and a part the message must
// contain. The input is a whole table in one test and a single scene object in the other.
struct BadTable {
    const char* what;
    const char* text;
    const char* error;
};

TEST(RenderAssetsTable, RefusesAFaultyTableWholeNamingTheEntry) {
    const BadTable cases[] = {
        {"not JSON", "{", "t.json: invalid JSON"},
        {"unknown top key", R"({"meshes": {}})", "t.json: table 'meshes': unknown key"},
        {"zero size", R"({"textures": {"T": {"size": [0, 4]}}})", "t.json: texture 'T.size': size outside 1..65536"},
        {"fractional size", R"({"textures": {"T": {"size": [1.5, 4]}}})", "texture 'T.size': expected [width, height]"},
        {"no size", R"({"textures": {"T": {}}})", "texture 'T': expected {\"size\": [w, h]}"},
        {"unknown texture", R"({"materials": {"M": {"mainTexture": "Nope"}}})",
         "material 'M.mainTexture': no texture named \"Nope\""},
        {"bad colour", R"({"materials": {"M": {"tintColor": "red"}}})", "material 'M.tintColor': expected a colour"},
        {"bad offset", R"({"materials": {"M": {"mainTextureOffset": [1]}}})",
         "material 'M.mainTextureOffset': expected [x, y]"},
        {"unknown key", R"({"materials": {"M": {"shader": "x"}}})", "material 'M.shader': unknown key"},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.what);
        RenderAssets assets;
        std::string error;
        // A good table goes in first, so that the failed load has something it could have damaged.
        // Each case starts from fresh assets.
        ASSERT_TRUE(assets.load(R"({"textures": {"Keep": {"size": [2, 2]}}})", "t.json", error));
        EXPECT_FALSE(assets.load(c.text, "t.json", error));
        EXPECT_THAT(error, HasSubstr(c.error));
        EXPECT_NE(assets.texture("Keep"), nullptr) << "a refused table changes nothing";
    }
}

TEST(RenderAssetsTable, TheAuthoredTableLoads) {
    RenderAssets assets;
    LogCapture log;
    ASSERT_TRUE(assets.loadFile(AssetPaths::root() / "render_assets.json"));
    // A missing table shows as an Info line, so the count tells a file that was read from one that
    // was not there. The capture has to start before the load to see it.
    EXPECT_EQ(log.count(LogLevel::Info), 0) << "the table is missing";
    EXPECT_GT(assets.materialCount(), 0);
    EXPECT_GT(assets.textureCount(), 0);
}

TEST_F(RendererComponentTest, UnknownAssetNamesAreRefusedAtLoadNamingTheObject) {
    // Stone does exist as a texture, so the "wrong kind" row is refused for its prefix and not for
    // an unknown name.
    const BadTable cases[] = {
        {"material",
         R"({"name": "Wall", "components": [{"type": "MeshRenderer", "fields": {"material": "material:Nope"}}]})",
         "object 'Wall', field 'MeshRenderer.material': no material named 'Nope'"},
        {"texture",
         R"({"name": "Cam", "components": [{"type": "ColorGradingEffect",
                                            "fields": {"lookupTexture": "texture:Nope"}}]})",
         "object 'Cam', field 'ColorGradingEffect.lookupTexture': no texture named 'Nope'"},
        {"wrong kind",
         R"({"name": "Wall", "components": [{"type": "MeshRenderer", "fields": {"material": "texture:Stone"}}]})",
         "a 'texture' reference does not fit this field"},
        {"shape", R"({"name": "Wall", "components": [{"type": "MeshFilter", "fields": {"shape": "Torus"}}]})",
         "field 'MeshFilter.shape': no member named 'Torus'"},
    };
    int scene = 0;
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(loadObjects("bad" + std::to_string(++scene), c.text, &error));
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}


// Ground is drawn from the shape the ball hits: the triangles of its mesh
// collider, else its box collider's box.
TEST_F(RendererComponentTest, AFilterTakingItsColliderDrawsTheCollidersShape) {
    // Slope also asks for a Sphere: with fromCollider set and a collider present, the shape is
    // ignored. The triangle order 0, 2, 1 has to come through unchanged, since it decides which
    // side faces out.
    ASSERT_TRUE(loadObjects("ground", R"(
      {"name": "Slope", "components": [
        {"type": "MeshCollider", "fields": {"mMesh": {"vertices": [[0, 0, 0], [4, 1, 0], [0, 0, 4]], "triangles": [0, 2, 1]}}},
        {"type": "MeshFilter", "fields": {"fromCollider": true, "shape": "Sphere"}}]},
      {"name": "Slab", "components": [
        {"type": "BoxCollider", "fields": {"mSize": [2, 1, 4], "mCenter": [0, -0.5, 1]}},
        {"type": "MeshFilter", "fields": {"fromCollider": true}}]},
      {"name": "Bare", "components": [{"type": "MeshFilter", "fields": {"fromCollider": true, "shape": "Cube"}}]})"));
    const Mesh& slope = scenes.findObject("Slope")->getComponent<MeshFilter>()->mesh();
    EXPECT_EQ(slope.vertices(), (std::vector<Vector3>{{0, 0, 0}, {4, 1, 0}, {0, 0, 4}}));
    EXPECT_EQ(slope.triangles(), (std::vector<std::uint32_t>{0, 2, 1}));

    const Mesh& slab = scenes.findObject("Slab")->getComponent<MeshFilter>()->mesh();
    Vector3 low(1e9f), high(-1e9f);
    for (const Vector3& v : slab.vertices()) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // Centre plus and minus half the size: x is 0 ± 1, y is -0.5 ± 0.5 and so -1..0, z is 1 ± 2
    // and so -1..3.
    EXPECT_EQ(low, Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(high, Vector3(1.0f, 0.0f, 3.0f));

    // The message comes from the mesh() call and not from the load, so a capture begun here still
    // sees it. Without a collider the filter falls back to its own shape.
    LogCapture log;
    EXPECT_EQ(scenes.findObject("Bare")->getComponent<MeshFilter>()->mesh().vertexCount(), 24) << "its own cube";
    EXPECT_TRUE(log.contains("'Bare' takes its mesh from a collider it lacks"));
}

}  // namespace
}  // namespace engine
