#pragma once

#include "engine/bundles/bundle_contents.h"
#include "engine/bundles/bundle_sprite.h"
#include "engine/scene/object_spec.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/template.h"
#include "engine/storage/result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A loaded bundle: its templates, sprites and scenes, each checked when the
// bundle was built, taken out by type and name. References inside bundle data
// ("template:NAME", "sprite:NAME") name packaged assets.
class Bundle {
public:
    static constexpr int cMaxSpritePixels = 8192;  // per side

    // Any entry that does not parse refuses the whole bundle.
    static Result<std::shared_ptr<Bundle>> build(std::string address, const BundleContents& contents,
                                                 const SceneFile::Sources& sources);

    const std::string& address() const { return mAddress; }
    // The last segment of the address: "pip" for ".../assets/pip".
    const std::string& name() const { return mName; }
    std::uint32_t checksum() const { return mChecksum; }
    bool isLoaded() const { return mLoaded; }

    // T is Template or BundleSprite. The same name gives the same asset each
    // time; null, with a warning, when the bundle holds none of that type.
    template <class T>
    std::shared_ptr<const T> loadAsset(std::string_view assetName) {
        if constexpr (std::is_same_v<T, Template>) {
            return loadTemplate(assetName);
        } else {
            static_assert(std::is_same_v<T, BundleSprite>, "a bundle holds templates and sprites");
            return loadSprite(assetName);
        }
    }
    std::shared_ptr<const Template> loadTemplate(std::string_view assetName);
    std::shared_ptr<const BundleSprite> loadSprite(std::string_view assetName);

    // Null when there is no such scene or the bundle is unloaded.
    const std::vector<ObjectSpec>* scene(std::string_view sceneName) const;
    std::vector<std::string> names(BundleAssetType type) const;

    // Forgets everything the bundle holds. Assets already taken out stay
    // usable when keepExtracted; otherwise they are emptied: a template
    // refuses to instantiate, a sprite has no size.
    void unload(bool keepExtracted = true);

private:
    Bundle(std::string address, std::uint32_t checksum);
    Status add(const BundleEntry& entry, const SceneFile::Sources& sources);

    std::string mAddress;
    std::string mName;
    std::uint32_t mChecksum;
    bool mLoaded = true;
    std::map<std::string, std::shared_ptr<Template>, std::less<>> mTemplates;
    std::map<std::string, std::shared_ptr<BundleSprite>, std::less<>> mSprites;
    std::map<std::string, std::vector<ObjectSpec>, std::less<>> mScenes;
};

}  // namespace engine
