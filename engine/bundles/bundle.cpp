#include "engine/bundles/bundle.h"

#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

constexpr std::size_t cMaxSpriteBytes = 1024;  // a size and a colour

std::string lastSegment(const std::string& address) {
    const std::size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

Result<BundleSprite> parseSprite(const std::string& name, const std::string& data) {
    using Sprite = Result<BundleSprite>;
    if (data.size() > cMaxSpriteBytes) return Sprite::failure("larger than " + std::to_string(cMaxSpriteBytes) + " bytes");
    const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_object()) return Sprite::failure("expected a JSON object");
    BundleSprite sprite{name};
    for (const auto& [key, value] : j.items()) {
        if (key == "width" || key == "height") {
            if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
                value.get<std::int64_t>() > Bundle::cMaxSpritePixels) {
                return Sprite::failure("'" + key + "' must be a whole number of pixels, 1.." +
                                       std::to_string(Bundle::cMaxSpritePixels));
            }
            (key == "width" ? sprite.width : sprite.height) = value.get<int>();
        } else if (key == "color") {
            std::optional<Color> color = value.is_string() ? Color::parse(value.get<std::string>()) : std::nullopt;
            if (!color) return Sprite::failure("'color' must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            sprite.color = *color;
        } else {
            return Sprite::failure("unknown key '" + key + "'");
        }
    }
    if (sprite.width == 0 || sprite.height == 0) return Sprite::failure("needs a width and a height");
    return Sprite::success(std::move(sprite));
}

}  // namespace

Bundle::Bundle(std::string address, std::uint32_t checksum)
    : mAddress(std::move(address)), mName(lastSegment(mAddress)), mChecksum(checksum) {}

Result<std::shared_ptr<Bundle>> Bundle::build(std::string address, const BundleContents& contents,
                                              const SceneFile::Sources& sources) {
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(address), contents.checksum));
    for (const BundleEntry& entry : contents.entries) {
        if (Status added = bundle->add(entry, sources); !added) {
            return Result<std::shared_ptr<Bundle>>::failure(added.error());
        }
    }
    return Result<std::shared_ptr<Bundle>>::success(std::move(bundle));
}

Status Bundle::add(const BundleEntry& entry, const SceneFile::Sources& sources) {
    std::string error;
    if (entry.type == BundleAssetType::Sprite) {
        Result<BundleSprite> sprite = parseSprite(entry.name, entry.data);
        if (!sprite) return Status::failure("bundles/" + mName + "/sprites/" + entry.name + ": " + sprite.error());
        mSprites.emplace(entry.name, std::make_shared<BundleSprite>(std::move(sprite).value()));
    } else if (entry.type == BundleAssetType::Template) {
        const std::string file = "bundles/" + mName + "/templates/" + entry.name + ".json";
        auto roots = SceneFile::parse(entry.data, file, SceneFile::Kind::Template, sources, error);
        if (!roots) return Status::failure(error);
        auto made = std::make_shared<Template>(entry.name);
        made->setLoaded(file, std::move(roots->front()));
        mTemplates.emplace(entry.name, std::move(made));
    } else {
        const std::string file = "bundles/" + mName + "/scenes/" + entry.name + ".json";
        auto roots = SceneFile::parse(entry.data, file, SceneFile::Kind::Scene, sources, error);
        if (!roots) return Status::failure(error);
        mScenes.emplace(entry.name, std::move(*roots));
    }
    return Status::success();
}

std::shared_ptr<const Template> Bundle::loadTemplate(std::string_view assetName) {
    if (auto it = mTemplates.find(assetName); it != mTemplates.end()) return it->second;
    Log::warning("[Bundle] '" + mName + "' holds no template named '" + std::string(assetName) + "'" +
                 (mLoaded ? "" : " (unloaded)"));
    return nullptr;
}

std::shared_ptr<const BundleSprite> Bundle::loadSprite(std::string_view assetName) {
    if (auto it = mSprites.find(assetName); it != mSprites.end()) return it->second;
    Log::warning("[Bundle] '" + mName + "' holds no sprite named '" + std::string(assetName) + "'" +
                 (mLoaded ? "" : " (unloaded)"));
    return nullptr;
}

const std::vector<ObjectSpec>* Bundle::scene(std::string_view sceneName) const {
    auto it = mScenes.find(sceneName);
    return it == mScenes.end() ? nullptr : &it->second;
}

std::vector<std::string> Bundle::names(BundleAssetType type) const {
    std::vector<std::string> out;
    auto collect = [&out](const auto& table) {
        for (const auto& entry : table) out.push_back(entry.first);
    };
    switch (type) {
        case BundleAssetType::Template: collect(mTemplates); break;
        case BundleAssetType::Sprite: collect(mSprites); break;
        case BundleAssetType::Scene: collect(mScenes); break;
    }
    return out;
}

void Bundle::unload(bool keepExtracted) {
    if (!keepExtracted) {
        for (auto& [assetName, made] : mTemplates) *made = Template(assetName);
        for (auto& [assetName, sprite] : mSprites) *sprite = BundleSprite{assetName};
    }
    mTemplates.clear();
    mSprites.clear();
    mScenes.clear();
    mLoaded = false;
}

}  // namespace engine
