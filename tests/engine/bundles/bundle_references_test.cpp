/*
 * Checks how "sprite:" and "template:" references inside bundle data are resolved: first among the
 * bundle's own assets, then among the packaged ones, and with a refusal of the whole bundle when
 * neither has the name. The fixture registers the packaged side, then the tests write a bundle,
 * read it back and build it against the library's sources. The templates and scenes are then
 * instantiated after the bundle has been unloaded and its handle dropped, which shows that
 * resolved references do not depend on the bundle staying around.
 */
#include "engine/base/log.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/bundles/bundle_writer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_module.h"
#include "tests/engine/bundles/bundles_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::HasSubstr;

// Names one template to make and one to spare.
class Launcher : public Component {
public:
    // The names given here are the keys the JSON below uses under "fields"; a name changed on one
    // side alone no longer matches.
    static void describe(FieldRegistrar<Launcher>& r) {
        r.field("mShot", &Launcher::mShot).field("mSpare", &Launcher::mSpare);
    }
    // Raw pointers that own nothing, so the templates they point to have to be kept alive
    // elsewhere for as long as the component is used.
    const Template* mShot = nullptr;
    const Template* mSpare = nullptr;
};

// A "Card" template that names, before they come in the bundle, a sprite of
// its own bundle, one that shadows a packaged name, a packaged sprite, a
// template of its own bundle and a packaged one; a scene names them too.
std::string card() {
    // Each reference takes a different way. Icon and Shot exist in the bundle alone, button and
    // Packed in the package alone, and frame in both, where the bundle's 8 by 8 sprite must win
    // over the packaged 640 by 1136 one.
    return R"({"root": {"name": "Card",
      "components": [{"type": "Launcher", "fields": {"mShot": "template:Shot", "mSpare": "template:Packed"}}],
      "children": [
        {"name": "Icon", "components": [{"type": "Image", "fields": {"mSprite": "sprite:Icon"}}]},
        {"name": "Frame", "components": [{"type": "Image", "fields": {"mSprite": "sprite:frame"}}]},
        {"name": "Button", "components": [{"type": "Image", "fields": {"mSprite": "sprite:button"}}]}]}})";
}

// Card and Stage are added ahead of Shot, Icon and frame, which they refer to. Building must
// therefore cope with references to entries that come later; sorting the entries here would lose
// that check.
BundleWriter cardBundle() {
    BundleWriter writer;
    writer.add(BundleAssetType::Template, "Card", card())
        .add(BundleAssetType::Scene, "Stage",
             R"({"objects": [{"name": "Goal", "components": [
                   {"type": "Image", "fields": {"mSprite": "sprite:Icon"}},
                   {"type": "Launcher", "fields": {"mShot": "template:Shot"}}]}]})")
        .add(BundleAssetType::Template, "Shot", R"({"root": {"name": "Shot"}})")
        .add(BundleAssetType::Sprite, "Icon", R"({"width": 32, "height": 16, "color": "#FF0000"})")
        .add(BundleAssetType::Sprite, "frame", R"({"width": 8, "height": 8})");
    return writer;
}

class BundleReferencesTest : public testing::BundlesTest {
protected:
    BundleReferencesTest() {
        // Registered before a bundle is built, because a template that uses an unknown component
        // type makes the build fail.
        engine.components().add<Launcher>("Launcher");
        ui.sprites().add({.name = "frame", .width = 640, .height = 1136});
        ui.sprites().add({.name = "button", .width = 300, .height = 120});
        // The path climbs out of the package folder, so the file lands in mRoot/templates. That is
        // where the library finds it as templates/Packed.json once its root is set to mRoot.
        writePackaged("../templates/Packed.json", R"({"root": {"name": "Packed"}})");
        engine.library().setRoot(mRoot);
    }

    // Takes the bundle through its bytes, as a load would, and not straight from the writer. The
    // contents are used unchecked, so the writer must hold entries the reader accepts. The last
    // part of the address, "cards", becomes the bundle's name and turns up in the error paths.
    Result<std::shared_ptr<Bundle>> build(const BundleWriter& writer) {
        Result<BundleContents> contents = BundleReader::read(writer.bytes());
        return Bundle::build("jar:file:///x.apk!/assets/cards", contents.value(), engine.library().sources());
    }

    // Set before the constructor body runs, which already adds sprites through it.
    UiModule& ui = engine.get<UiModule>();
};

TEST_F(BundleReferencesTest, BundleDataNamesItsOwnAssetsFirstThenThePackagedOnes) {
    std::shared_ptr<Bundle> bundle = build(cardBundle()).valueOr(nullptr);
    ASSERT_NE(bundle, nullptr);
    std::shared_ptr<const Template> made = bundle->loadAsset<Template>("Card");
    // What was taken out still resolves in its bundle once the bundle is gone.
    bundle->unload();
    // Drops the test's own handle, so from here on the template has to stand without it.
    bundle.reset();

    SceneObject* copy = engine.scenes().instantiate(*made);
    ASSERT_NE(copy, nullptr);
    struct Case {
        const char* child;
        Sprite sprite;
    };
    // The sizes tell the sources apart: Frame must be 8 by 8 from the bundle, Button 300 by 120
    // from the package. The color of Icon is the "#FF0000" of its entry.
    for (const Case& c : std::vector<Case>{{"Icon", {"Icon", 32, 16, Color::fromBytes(255, 0, 0)}},
                                           {"Frame", {"frame", 8, 8}},
                                           {"Button", {"button", 300, 120}}}) {
        SCOPED_TRACE(c.child);
        Transform* child = copy->transform().find(c.child);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->sceneObject().getComponent<Image>()->sprite(), c.sprite);
    }
    const Launcher* launcher = copy->getComponent<Launcher>();
    ASSERT_NE(launcher->mShot, nullptr);
    ASSERT_NE(launcher->mSpare, nullptr);
    // The file path shows that Packed came from the package, as the bundle has no template of that
    // name.
    EXPECT_EQ(launcher->mSpare->file(), "templates/Packed.json");
    // Making an object from the referenced template proves more than a pointer that isn't null:
    // Shot's data must still be there after the unload.
    SceneObject* shot = engine.scenes().instantiate(*launcher->mShot);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name(), "Shot");
}

TEST_F(BundleReferencesTest, ASceneFromABundleNamesItsBundlesAssets) {
    std::shared_ptr<Bundle> bundle = build(cardBundle()).valueOr(nullptr);
    ASSERT_NE(bundle, nullptr);
    // This only asks for the scene, which goes in at the next step. Unloading in between checks
    // that the waiting load keeps what it needs.
    ASSERT_NE(bundles.loadScene(*bundle, "Stage"), nullptr);
    bundle->unload();
    bundle.reset();
    engine.step();

    SceneObject* goal = engine.scenes().findObject("Goal");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getComponent<Image>()->sprite().width, 32);
    const Template* shot = goal->getComponent<Launcher>()->mShot;
    ASSERT_NE(shot, nullptr);
    engine.step();  // the scene is given back to the bundle module
    // The pointer must stay good even now, when neither the bundle nor the module's hold on the
    // scene is left to keep Shot.
    EXPECT_NE(engine.scenes().instantiate(*shot), nullptr);
}

TEST_F(BundleReferencesTest, AReferenceNeitherTheBundleNorThePackageHoldsRefusesTheBundle) {
    struct Case {
        const char* component;
        const char* reason;
    };
    // One bad reference for each kind of asset. A missing sprite is reported by its name, a
    // missing template by the packaged file that was looked for last.
    for (const Case& c : std::vector<Case>{
             {R"({"type": "Image", "fields": {"mSprite": "sprite:nothing"}})", "no sprite named 'nothing'"},
             {R"({"type": "Launcher", "fields": {"mShot": "template:Nothing"}})", "templates/Nothing.json"}}) {
        SCOPED_TRACE(c.component);
        BundleWriter writer;
        writer.add(BundleAssetType::Template, "Bad",
                   std::string(R"({"root": {"name": "Bad", "components": [)") + c.component + "]}}");
        Result<std::shared_ptr<Bundle>> built = build(writer);
        ASSERT_FALSE(built);
        // The error must lead to the place of the bad reference: the bundle, the template in it
        // and the object that carries the component.
        EXPECT_THAT(built.error(), HasSubstr("bundles/cards/templates/Bad.json: object 'Bad'"));
        EXPECT_THAT(built.error(), HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace engine
