#pragma once

#include <memory>
#include <string>

namespace engine {

// A named image asset: the size the game may ask for (pixels) and the
// picture (in the pictures folder) a capture draws it with; without one it samples
// white.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::string image{};  // file name; empty for none
};

// Textures never change once loaded, so every user shares one.
using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
