/*
 * Checks the generated pictures of characters and decorations on three levels: that each looks
 * like a figure and differs from the others, that outlines are close within a family and apart
 * between families, and that drawing the bundled models again gives identical pixels. The first
 * two levels need nothing but the picture files and the character table. The last starts an
 * engine, fetches bundles through it and photographs their models. The final test compares the Pip
 * template kept in the assets with the generator's present output.
 */
#include "tools/figures/figure_photographer.h"

#include "ball/chara_record.h"
#include "engine/storage/asset_paths.h"
#include "tools/figures/family_shapes.h"
#include "tools/figures/model_json.h"

#include "ball/ball_module.h"
#include "ball/rumblet_manager.h"
#include "core/core_module.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "engine/render/picture_store.h"
#include "engine/render/png_codec.h"
#include "online/bundles/bundle_manager.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace figures {
namespace {

using tw::DecorID;
using tw::FamilyID;
using tw::RumbletID;
using tw::RumbletManager;

// Reports a file that is missing or won't decode and returns an empty frame, so the calling loop
// can go on to the next picture.
engine::Frame readPicture(const std::string& file) {
    std::ifstream in(engine::PictureStore::generatedFolder() / file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::DecodedPng decoded = engine::decodePng(bytes, 4096);
    EXPECT_TRUE(decoded.frame) << file << ": " << decoded.error;
    return decoded.frame ? std::move(*decoded.frame) : engine::Frame();
}

// Counts pixels whose alpha is exactly 0; a 4 by 4 picture with 12 such pixels gives 0.75. An
// empty frame would divide zero by zero, which is why expectAFigure rules it out first.
double backgroundShare(const engine::Frame& frame) {
    std::size_t clear = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits the alpha
    // bytes.
    for (std::size_t i = 3; i < frame.bytes().size(); i += 4) clear += frame.bytes()[i] == 0;
    return double(clear) / double(frame.width() * frame.height());
}

std::size_t colourCount(const engine::Frame& frame) {
    std::set<std::uint32_t> colours;
    const auto& b = frame.bytes();
    for (std::size_t i = 0; i < b.size(); i += 4) {
        // Packs the three colour bytes into one number: 1, 2, 3 becomes 1 + 512 + 196608 = 197121.
        // Alpha is left out, so one colour at several opacities counts once, and fully clear
        // pixels don't count.
        if (b[i + 3] != 0) colours.insert(b[i] | b[i + 1] << 8 | b[i + 2] << 16);
    }
    return colours.size();
}

// Of the pixels either outline covers, the share only one of them covers.
double outlineDifference(const engine::Frame& a, const engine::Frame& b) {
    std::size_t either = 0, one = 0;
    // Both frames must have the same size, as the loop runs over the first one's bytes and reads
    // the second at the same index. If one outline covers 100 pixels and the other 90 of those,
    // the result is 10 / 100 = 0.1.
    for (std::size_t i = 3; i < a.bytes().size(); i += 4) {
        const bool inA = a.bytes()[i] != 0, inB = b.bytes()[i] != 0;
        either += inA || inB;
        one += inA != inB;
    }
    // Two blank frames count as equal instead of dividing by zero.
    return either == 0 ? 0.0 : double(one) / double(either);
}

std::string name(RumbletID id) { return std::string(enumName(id)); }

// Each picture is a figure: mostly not background, shaded in many colours.
void expectAFigure(const engine::Frame& picture, const std::string& what) {
    // This leaves the helper, not the test that called it; the shares below are skipped for an
    // empty picture.
    ASSERT_FALSE(picture.empty()) << what;
    EXPECT_LT(backgroundShare(picture), 0.70) << what;
    EXPECT_GE(colourCount(picture), 40u) << what;
}

class FigurePicturesTest : public ::testing::Test {
protected:
    // Loads the character table once for the whole suite; the family lookups in the tests depend
    // on it. FigureModelsTest inherits this for its own suite.
    static void SetUpTestSuite() { RumbletManager::LoadCharaData(); }

    // The character whose outline stands for the whole family of the given one.
    static RumbletID head(RumbletID id) { return RumbletManager::GetPatriarchByFamily(RumbletManager::GetFamily(id)); }
};

TEST_F(FigurePicturesTest, EveryCharacterIsPicturedAsItselfAndShapedLikeItsFamily) {
    std::map<RumbletID, engine::Frame> icons;
    // Holds the raw bytes of icons and pictures together, so a failed insert means an exact
    // duplicate of something seen earlier.
    std::set<std::vector<std::uint8_t>> seen;
    const engine::Frame pipPicture = readPicture("Picture_Pip.png");
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        SCOPED_TRACE(name(id));
        const engine::Frame icon = readPicture("Icon_" + name(id) + ".png");
        const engine::Frame picture = readPicture("Picture_" + name(id) + ".png");
        expectAFigure(icon, "icon");
        expectAFigure(picture, "picture");
        EXPECT_EQ(icon.width(), FigurePhotographer::cIconSide);
        EXPECT_EQ(picture.width(), FigurePhotographer::cPictureSide);
        EXPECT_TRUE(seen.insert(icon.bytes()).second) << "an icon like another's";
        EXPECT_TRUE(seen.insert(picture.bytes()).second) << "a picture like another's";
        // The set above would catch a copy of Pip as well, but without saying whose picture was
        // copied.
        if (id != RumbletID::Pip) {
            EXPECT_NE(picture.bytes(), pipPicture.bytes());
        }
        icons.emplace(id, icon);
    }
    // Runs after the first loop because a family's head may come later in the order than its
    // members. A head is compared with itself and gives 0.
    for (const auto& [id, icon] : icons) {
        SCOPED_TRACE(name(id) + " beside " + name(head(id)));
        EXPECT_LT(outlineDifference(icon, icons.at(head(id))), 0.05);
    }
    for (int a = 0; a < int(FamilyID::Max); ++a) {
        // Starting at a + 1 takes each pair of families once and never a family with itself.
        for (int b = a + 1; b < int(FamilyID::Max); ++b) {
            const RumbletID first = RumbletManager::GetPatriarchByFamily(FamilyID(a));
            const RumbletID second = RumbletManager::GetPatriarchByFamily(FamilyID(b));
            SCOPED_TRACE(name(first) + " beside " + name(second));
            // The limits leave a gap: where two outlines together cover 1000 pixels, fewer than 50
            // may differ between a character and its family's head, but more than 150 must differ
            // between two heads.
            EXPECT_GT(outlineDifference(icons.at(first), icons.at(second)), 0.15);
        }
    }
}

TEST_F(FigurePicturesTest, EveryDecorationIsPicturedAsItself) {
    std::set<std::vector<std::uint8_t>> seen;
    // Decorations have an icon but no large picture to check here, and no family outline to be
    // compared with.
    for (int i = 0; i < RumbletManager::cDecorMax; ++i) {
        const std::string decor(enumName(DecorID(i)));
        SCOPED_TRACE(decor);
        const engine::Frame icon = readPicture("Icon_" + decor + ".png");
        expectAFigure(icon, "icon");
        EXPECT_TRUE(seen.insert(icon.bytes()).second) << "an icon like another's";
    }
}

// The pictures are drawn from the models the bundles carry: drawing each
// model again, from the bundle as packed, gives the same pixels.
class FigureModelsTest : public FigurePicturesTest {
protected:
    // Requests a bundle by the name the game gives it and runs one frame, after which the request
    // must be finished. Callers still check the result for null before loading from it.
    std::shared_ptr<engine::Bundle> bundle(tw::BundleID id) {
        engine::BundleRequest request =
            engine.get<engine::BundlesModule>().request("jar:file:///tiddlewhirl.apk!/assets/" +
                                                        tw::BundleManager::getBundleName(id), 0);
        engine.step();
        EXPECT_EQ(request.error(), "");
        return request.bundle();
    }

    // The order of these members matters: the engine is built with the cache folder's path, the
    // modules are added to the engine, and the photographer uses its scenes. They are destroyed in
    // reverse, so the folder outlives the engine.
    engine::testing::TempFolder cache;
    engine::Engine engine{{.bundles = {.cacheFolder = cache.path()}}};
    tw::CoreModule& core = engine.add<tw::CoreModule>();
    tw::BallModule& ball = engine.add<tw::BallModule>();
    FigurePhotographer photographer{engine.scenes()};
};

TEST_F(FigureModelsTest, EachPictureIsItsModelDrawn) {
    std::string error;
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        SCOPED_TRACE(name(id));
        // A character's model lies in its family's bundle, so one bundle serves several
        // characters; decorations below have a bundle each.
        const auto family = bundle(RumbletManager::Family2BandleID(RumbletManager::GetFamily(id)));
        ASSERT_NE(family, nullptr);
        const auto model = family->loadTemplate(name(id));
        ASSERT_NE(model, nullptr);
        // An exact comparison, with no tolerance: a change to a model or to the drawing fails here
        // until the pictures are generated again.
        EXPECT_EQ(photographer.character(*model, FigurePhotographer::cPictureSide, error).bytes(),
                  readPicture("Picture_" + name(id) + ".png").bytes())
            << error;
        const auto sprite = family->loadSprite(name(id));
        ASSERT_NE(sprite, nullptr);
        // Ties the bundle to the file just compared, since the sprite refers to its image by file
        // name.
        EXPECT_EQ(sprite->image, "Picture_" + name(id) + ".png");
        engine.step();
    }
    for (int i = 0; i < RumbletManager::cDecorMax; ++i) {
        const auto decor = static_cast<DecorID>(i);
        SCOPED_TRACE(enumName(decor));
        const auto own = bundle(RumbletManager::DecorID2BandleID(decor));
        ASSERT_NE(own, nullptr);
        const auto model = own->loadTemplate(enumName(decor));
        ASSERT_NE(model, nullptr);
        // The decoration's ID is passed along with its model, which a character's drawing doesn't
        // need.
        EXPECT_EQ(photographer.decoration(*model, decor, FigurePhotographer::cIconSide, error).bytes(),
                  readPicture("Icon_" + std::string(enumName(decor)) + ".png").bytes())
            << error;
        engine.step();
    }
}

// The scene's own Pip, the model every failed download falls back to, is
// the generator's Pip as it makes it now, kept in the assets for the scenes.
TEST_F(FigurePicturesTest, TheScenesPipIsTheGeneratorsPip) {
    std::ifstream in(engine::AssetPaths::root() / "templates" / "Pip.json", std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The record supplies the size, from which the radius is derived, and the family that shapes
    // the figure; a change to either in the table makes the kept file out of date.
    const tw::CharaRecord& pip = RumbletManager::GetData(RumbletID::Pip);
    // Compares the text byte for byte, so a change in formatting alone also fails, as does a
    // missing file, which reads as empty.
    EXPECT_EQ(kept, characterTemplate(RumbletID::Pip, tw::CharaRecord::getRadius(pip.size),
                                      familyFigure(pip.family, paletteOf(RumbletID::Pip))))
        << "regenerate it: cp build/dev/figures/pip/templates/Pip.json assets/templates/";
}

}  // namespace
}  // namespace figures
