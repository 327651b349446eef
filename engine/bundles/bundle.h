#pragma once

#include "engine/bundles/bundle_contents.h"
#include "engine/scene/object_spec.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/template.h"
#include "engine/storage/result.h"
#include "engine/ui/sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
struct BundleAssets;
}

// A loaded bundle: its templates, sprites and scenes, each checked when the
// bundle was built, taken out by type and name. References inside bundle
// data ("template:NAME", "sprite:NAME") name this bundle's assets first,
// then the packaged ones.
class Bundle {
public:
    // Any entry that does not parse refuses the whole bundle.
    static Result<std::shared_ptr<Bundle>> build(std::string address, const BundleContents& contents,
                                                 const SceneFile::Sources& sources);

    const std::string& address() const { return mAddress; }
    // The last segment of the address: "pip" for ".../assets/pip".
    const std::string& name() const { return mName; }
    std::uint32_t checksum() const { return mChecksum; }
    bool isLoaded() const { return mAssets != nullptr; }

    // T is Template or Sprite. The same name gives the same asset each time;
    // null, with a warning, when the bundle holds none of that type. What is
    // taken out keeps the bundle's templates alive, since they may name one
    // another.
    template <class T>
    std::shared_ptr<const T> loadAsset(std::string_view assetName) {
        if constexpr (std::is_same_v<T, Template>) {
            return loadTemplate(assetName);
        } else {
            static_assert(std::is_same_v<T, Sprite>, "a bundle holds templates and sprites");
            return loadSprite(assetName);
        }
    }
    std::shared_ptr<const Template> loadTemplate(std::string_view assetName);
    std::shared_ptr<const Sprite> loadSprite(std::string_view assetName);

    // Null when there is no such scene or the bundle is unloaded.
    const std::vector<ObjectSpec>* scene(std::string_view sceneName) const;
    // Where the bundle's scenes resolve their references; it keeps the
    // bundle's templates alive. Null once unloaded.
    std::shared_ptr<const SceneFile::Sources> sources() const;
    std::vector<std::string> names(BundleAssetType type) const;

    // Forgets everything the bundle holds. Assets already taken out stay
    // usable when keepExtracted; otherwise they are emptied: a template
    // refuses to instantiate, a sprite is no sprite.
    void unload(bool keepExtracted = true);

private:
    Bundle(std::string address, std::uint32_t checksum, std::shared_ptr<detail::BundleAssets> assets);
    Status addSprite(const BundleEntry& entry);
    Status addParsed(const BundleEntry& entry);
    std::string missing(std::string_view kind, std::string_view assetName) const;

    std::string mAddress;
    std::string mName;
    std::uint32_t mChecksum;
    std::shared_ptr<detail::BundleAssets> mAssets;  // null once unloaded
};

}  // namespace engine
