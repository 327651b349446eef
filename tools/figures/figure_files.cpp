/*
 * Writes a JSON template for each character and decoration and a sprite file for each character,
 * then draws PNG pictures from the templates as the engine loads them. drawPictures depends on the
 * bundles that writeModels fills, so the models come first. Both go through put(), which leaves
 * unchanged files untouched, and both stop at the first failure, with the files made so far left
 * in place.
 */
#include "tools/figures/figure_files.h"

#include "ball/ball_module.h"
#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "core/core_module.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "engine/render/png_codec.h"
#include "engine/storage/file_store.h"
#include "online/bundles/bundle_manager.h"
#include "tools/figures/decoration_shapes.h"
#include "tools/figures/family_shapes.h"
#include "tools/figures/figure_photographer.h"
#include "tools/figures/model_json.h"

#include <map>
#include <memory>

namespace figures {
namespace {

using tw::BundleID;
using tw::DecorID;
using tw::RumbletID;
using tw::RumbletManager;

// A view, not a copy: the text must live until the bytes are used. A temporary passed inside a
// call to put() lasts until that call is over.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Left alone when unchanged, so the packer and whatever reads the pictures are not remade.
bool put(const std::filesystem::path& folder, const std::string& name, std::span<const std::uint8_t> bytes,
         std::string& error) {
    engine::FileStore store(folder);
    if (store.exists(name)) {
        const auto before = store.read(name);
        // With both ends given, std::equal compares the lengths too, so a file that is only the
        // beginning of the new one still counts as changed. A file that cannot be read is simply
        // written again.
        if (before && std::equal(before.value().begin(), before.value().end(), bytes.begin(), bytes.end())) return true;
    }
    if (engine::Status written = store.write(name, bytes); !written) {
        error = written.error();
        return false;
    }
    return true;
}

// Goes by the family, so characters of one family share a folder, while the decorations below are
// looked up one by one.
std::string bundleOf(RumbletID id) {
    return tw::BundleManager::getBundleName(RumbletManager::Family2BandleID(RumbletManager::GetFamily(id)));
}

std::string bundleOf(DecorID decor) { return tw::BundleManager::getBundleName(RumbletManager::DecorID2BandleID(decor)); }

// The game's components, so the bundles' templates read as the game reads them.
struct ModelEngine {
    explicit ModelEngine(const std::filesystem::path& bundles)
        : engine({.bundles = {.packageFolder = bundles, .cacheFolder = bundles / "unused-cache"}}) {}

    std::shared_ptr<engine::Bundle> open(const std::string& name, std::string& error) {
        engine::BundleRequest request = engine.get<engine::BundlesModule>().request("jar:file://figures!/assets/" + name, 0);
        // The request is looked at after a single step of the engine; if it holds no bundle by
        // then, that counts as a failure.
        engine.step();
        if (!request.bundle()) error = name + ": " + request.error();
        return request.bundle();
    }

    // Must stay ahead of the two modules: members are initialised in the order they are declared,
    // and both are added to this engine.
    engine::Engine engine;
    tw::CoreModule& core = engine.add<tw::CoreModule>();
    tw::BallModule& ball = engine.add<tw::BallModule>();
};

bool writePicture(const std::filesystem::path& folder, const std::string& name, const engine::Frame& frame,
                  std::string& error) {
    // The photographer returns an empty frame when it fails and reports through the same error, so
    // nothing is added here, and a picture from an earlier run is not overwritten.
    if (frame.empty()) return false;
    return put(folder, name, engine::encodePng(frame), error);
}

}  // namespace

bool FigureFiles::writeModels(std::string& error) const {
    // Comes before the loop, which reads the records with GetData.
    RumbletManager::LoadCharaData();
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        const tw::CharaRecord& record = RumbletManager::GetData(id);
        const Figure figure = familyFigure(record.family, paletteOf(id));
        const std::filesystem::path folder = mBundles / bundleOf(id);
        const std::string name(enumName(id));
        // The template is written first, and the sprite is skipped if that fails. The sprite names
        // the picture and its side length before the picture exists; drawPictures uses the same
        // pictureFile and cPictureSide, so the two must be changed together.
        if (!put(folder / "templates", name + ".json",
                 bytesOf(characterTemplate(id, tw::CharaRecord::getRadius(record.size), figure)), error) ||
            !put(folder / "sprites", name + ".json",
                 bytesOf(pictureSprite(pictureFile(name), FigurePhotographer::cPictureSide)), error)) {
            return false;
        }
    }
    // Decorations get a template but no sprite file.
    for (int i = 0; i < RumbletManager::cDecorMax; ++i) {
        const auto decor = static_cast<DecorID>(i);
        const std::string name(enumName(decor));
        if (!put(mBundles / bundleOf(decor) / "templates", name + ".json",
                 bytesOf(decorationTemplate(decor, decorationFigure(decor))), error)) {
            return false;
        }
    }
    return true;
}

bool FigureFiles::drawPictures(std::string& error) const {
    // Declared first so that it is destroyed last, after the photographer, which keeps a reference
    // to its scenes, and the opened bundles.
    ModelEngine models(mBundles);
    FigurePhotographer photographer(models.engine.scenes());
    std::map<std::string, std::shared_ptr<engine::Bundle>> opened;
    // The named model from its bundle, each bundle opened once.
    auto model = [&](const std::string& bundle, const std::string& name) -> std::shared_ptr<const engine::Template> {
        auto found = opened.find(bundle);
        // A bundle that fails to open is stored as null, so later lookups find the null instead of
        // trying again.
        if (found == opened.end()) found = opened.emplace(bundle, models.open(bundle, error)).first;
        std::shared_ptr<const engine::Template> made = found->second ? found->second->loadTemplate(name) : nullptr;
        // An error already set, such as the one from open(), is kept, since it tells more than a
        // missing template would.
        if (!made && error.empty()) error = name + ": no template in " + bundle;
        return made;
    };
    for (int i = 0; i < RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<RumbletID>(i);
        const std::string name(enumName(id));
        const std::shared_ptr<const engine::Template> ball = model(bundleOf(id), name);
        // The icon and the larger picture are two separate drawings of the same template, not one
        // scaled down. The || stops at the first failure.
        if (!ball ||
            !writePicture(mPictures, iconFile(name), photographer.character(*ball, FigurePhotographer::cIconSide, error),
                          error) ||
            !writePicture(mPictures, pictureFile(name),
                          photographer.character(*ball, FigurePhotographer::cPictureSide, error), error)) {
            return false;
        }
        models.engine.step();  // the copies drawn are freed
    }
    for (int i = 0; i < RumbletManager::cDecorMax; ++i) {
        const auto decor = static_cast<DecorID>(i);
        const std::string name(enumName(decor));
        const std::shared_ptr<const engine::Template> worn = model(bundleOf(decor), name);
        // Only an icon is drawn here; the decoration's id goes along because it decides the angle
        // of view.
        if (!worn || !writePicture(mPictures, iconFile(name),
                                   photographer.decoration(*worn, decor, FigurePhotographer::cIconSide, error), error)) {
            return false;
        }
        models.engine.step();
    }
    return true;
}

}  // namespace figures
