#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The named textures and materials scene data refers to as "texture:NAME"
// and "material:NAME". Loaded from one table:
//   {"textures":  {"NAME": {"size": [width, height], "image": "FILE.png"}},
//    "materials": {"NAME": {"color": "#RRGGBB", "tintColor": "#RRGGBBAA",
//                           "mainTexture": "TEXTURE", "mainTextureOffset": [x, y]}}}
// Every key of a material is optional. A material is the shared one: every
// renderer that names it uses this instance until it asks for its own.
class RenderAssets {
public:
    // The whole table or nothing: on any fault the loaded assets stay as they
    // were and error names the file, the entry and the key.
    bool load(std::string_view text, std::string_view file, std::string& error);
    // A missing file is an empty table; a malformed one logs its error.
    bool loadFile(const std::filesystem::path& path);

    // Null when there is no such asset.
    TextureHandle texture(std::string_view name) const;
    std::shared_ptr<Material> material(std::string_view name) const;

    int textureCount() const { return int(mTextures.size()); }
    int materialCount() const { return int(mMaterials.size()); }

private:
    std::map<std::string, TextureHandle, std::less<>> mTextures;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> mMaterials;
};

}  // namespace engine
