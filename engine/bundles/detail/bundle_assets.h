#pragma once

#include "engine/scene/asset_resolvers.h"
#include "engine/scene/object_spec.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

#include <map>
#include <string>
#include <vector>

namespace engine::detail {

// What one bundle holds once built, shared by the bundle and everything
// taken out of it. References in its data resolve through `sources`: in
// this bundle first, then in the packaged assets. Its templates point at
// `sources` and at one another, so the block is neither copied nor moved,
// and lives as long as anything taken out of it.
struct BundleAssets {
    explicit BundleAssets(const SceneFile::Sources& packaged);
    BundleAssets(const BundleAssets&) = delete;
    BundleAssets& operator=(const BundleAssets&) = delete;

    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::vector<ObjectSpec>, std::less<>> scenes;
    AssetResolvers resolvers;
    SceneFile::Sources sources;
};

}  // namespace engine::detail
