/*
 * Sets up the lookups through which a bundle's data finds templates and sprites: the bundle's own
 * maps are asked first and the packaged assets second, so a bundle's entry hides a packaged one of
 * the same name.
 */
#include "engine/bundles/detail/bundle_assets.h"

#include <optional>
#include <string_view>

namespace engine::detail {

// Both lambdas read the maps at lookup time, so entries added after construction are found.
// resolvers must stay declared before sources, which is initialised from it.
BundleAssets::BundleAssets(const SceneFile::Sources& packaged)
    : resolvers(packaged.assets),
      sources{packaged.registry, resolvers,
              [this, packagedTemplate = packaged.findTemplate](std::string_view name, std::string& error) -> const Template* {
                  if (auto it = templates.find(name); it != templates.end()) return &it->second;
                  return packagedTemplate(name, error);
              }} {
    resolvers.add<Sprite>("sprite", [this, packagedAssets = packaged.assets](std::string_view name) {
        std::optional<Sprite> found;
        if (auto it = sprites.find(name); it != sprites.end()) {
            found = it->second;
        } else if (Sprite packagedSprite; packagedAssets.hasKind("sprite")) {
            // The reason for a miss is dropped; the caller sees only an empty optional.
            std::string ignored;
            if (packagedAssets.resolve("sprite:" + std::string(name), packagedSprite, ignored)) found = packagedSprite;
        }
        return found;
    });
}

}  // namespace engine::detail
