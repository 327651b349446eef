/*
 * Turns the entries of a decoded bundle into live templates, sprites and scenes, and hands them
 * out by name until the bundle is unloaded. Building goes over the entries twice, stops at the
 * first failure and fills one shared BundleAssets block. Templates and sprites are returned as
 * pointers that share ownership of that whole block, so it lives on while a caller holds one. A
 * null mAssets is the unloaded state, which the lookups test before they touch a table.
 */
#include "engine/bundles/bundle.h"

#include "engine/base/log.h"
#include "engine/bundles/detail/bundle_assets.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

constexpr std::size_t cMaxSpriteBytes = 1024;  // a size and a colour

// An address without a slash is its own name; one that ends in a slash gives an empty name.
std::string lastSegment(const std::string& address) {
    const std::size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

}  // namespace

// The name is cut from the member mAddress because the parameter has been moved from by then.
// Members initialise in declaration order, so mAddress has to stay declared before mName.
Bundle::Bundle(std::string address, std::uint32_t checksum, std::shared_ptr<detail::BundleAssets> assets)
    : mAddress(std::move(address)), mName(lastSegment(mAddress)), mChecksum(checksum), mAssets(std::move(assets)) {}

// Sprites first and every template named before any is parsed, so that an
// entry may name any other of the bundle whatever the entries' order.
Result<std::shared_ptr<Bundle>> Bundle::build(std::string address, const BundleContents& contents,
                                              const SceneFile::Sources& sources) {
    using Built = Result<std::shared_ptr<Bundle>>;
    // Plain new, since std::make_shared cannot reach the private constructor.
    std::shared_ptr<Bundle> bundle(
        new Bundle(std::move(address), contents.checksum, std::make_shared<detail::BundleAssets>(sources)));
    for (const BundleEntry& entry : contents.entries) {
        if (entry.type == BundleAssetType::Sprite) {
            if (Status added = bundle->addSprite(entry); !added) return Built::failure(added.error());
        } else if (entry.type == BundleAssetType::Template) {
            // A placeholder that holds just its name; addParsed fills it in place during the
            // second pass.
            bundle->mAssets->templates.emplace(entry.name, Template(entry.name));
        }
    }
    for (const BundleEntry& entry : contents.entries) {
        if (entry.type == BundleAssetType::Sprite) continue;
        if (Status added = bundle->addParsed(entry); !added) return Built::failure(added.error());
    }
    return Built::success(std::move(bundle));
}

Status Bundle::addSprite(const BundleEntry& entry) {
    const std::string where = "bundles/" + mName + "/sprites/" + entry.name + ": ";
    if (entry.data.size() > cMaxSpriteBytes) {
        return Status::failure(where + "larger than " + std::to_string(cMaxSpriteBytes) + " bytes");
    }
    // With exceptions turned off, malformed text becomes a discarded JSON value instead of a
    // throw, and Sprite::parse receives it like any other.
    Result<Sprite> sprite = Sprite::parse(entry.name, nlohmann::json::parse(entry.data, nullptr, false));
    if (!sprite) return Status::failure(where + sprite.error());
    mAssets->sprites.emplace(entry.name, std::move(sprite).value());
    return Status::success();
}

Status Bundle::addParsed(const BundleEntry& entry) {
    const bool isTemplate = entry.type == BundleAssetType::Template;
    // The path is a label for the parser, which gets the text itself from entry.data: template
    // "pip" of bundle "ui" becomes "bundles/ui/templates/pip.json".
    const std::string file = "bundles/" + mName + (isTemplate ? "/templates/" : "/scenes/") + entry.name + ".json";
    std::string error;
    auto roots = SceneFile::parse(entry.data, file, isTemplate ? SceneFile::Kind::Template : SceneFile::Kind::Scene,
                                  mAssets->sources, error);
    if (!roots) return Status::failure(error);
    if (isTemplate) {
        // The iterator needs no test because build's first pass has put this name in the table.
        // The template keeps a raw pointer to the block's sources, so it must not outlive the
        // block.
        mAssets->templates.find(entry.name)->second.setLoaded(file, std::move(roots->front()), &mAssets->sources);
    } else {
        mAssets->scenes.emplace(entry.name, std::move(*roots));
    }
    return Status::success();
}

std::string Bundle::missing(std::string_view kind, std::string_view assetName) const {
    return "[Bundle] '" + mName + "' holds no " + std::string(kind) + " named '" + std::string(assetName) + "'" +
           (isLoaded() ? "" : " (unloaded)");
}

std::shared_ptr<const Template> Bundle::loadTemplate(std::string_view assetName) {
    if (mAssets) {
        if (auto it = mAssets->templates.find(assetName); it != mAssets->templates.end()) {
            // Points at one template but counts as an owner of the whole block, which keeps the
            // sources and the neighbouring templates alive too.
            return std::shared_ptr<const Template>(mAssets, &it->second);
        }
    }
    Log::warning(missing("template", assetName));
    return nullptr;
}

std::shared_ptr<const Sprite> Bundle::loadSprite(std::string_view assetName) {
    if (mAssets) {
        if (auto it = mAssets->sprites.find(assetName); it != mAssets->sprites.end()) {
            return std::shared_ptr<const Sprite>(mAssets, &it->second);
        }
    }
    Log::warning(missing("sprite", assetName));
    return nullptr;
}

// The result is borrowed, not owned: unload clears the scenes and leaves such a pointer dangling.
// Unlike the asset loaders, a miss here logs nothing.
const std::vector<ObjectSpec>* Bundle::scene(std::string_view sceneName) const {
    if (!mAssets) return nullptr;
    auto it = mAssets->scenes.find(sceneName);
    return it == mAssets->scenes.end() ? nullptr : &it->second;
}

std::shared_ptr<const SceneFile::Sources> Bundle::sources() const {
    if (!mAssets) return nullptr;
    return std::shared_ptr<const SceneFile::Sources>(mAssets, &mAssets->sources);
}

std::vector<std::string> Bundle::names(BundleAssetType type) const {
    std::vector<std::string> out;
    if (!mAssets) return out;
    auto collect = [&out](const auto& table) {
        for (const auto& entry : table) out.push_back(entry.first);
    };
    switch (type) {
        case BundleAssetType::Template: collect(mAssets->templates); break;
        case BundleAssetType::Sprite: collect(mAssets->sprites); break;
        case BundleAssetType::Scene: collect(mAssets->scenes); break;
    }
    return out;
}

// Emptied in place: whatever points at an asset taken out still points at a
// live object, which now reads as missing.
void Bundle::unload(bool keepExtracted) {
    // A second call does nothing, so the first call's keepExtracted settles what becomes of the
    // assets taken out.
    if (!mAssets) return;
    if (!keepExtracted) {
        for (auto& [assetName, made] : mAssets->templates) made = Template(assetName);
        for (auto& [assetName, sprite] : mAssets->sprites) sprite = Sprite{};
    }
    // Scenes go whatever the flag says. The reset then gives up the bundle's own share, and the
    // block dies with its last outside holder.
    mAssets->scenes.clear();
    mAssets.reset();
}

}  // namespace engine
