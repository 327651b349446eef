#pragma once

#include <memory>
#include <string>

namespace engine {

// A named image asset. Headless there are no pixels: only the size the
// game may ask for (pixels).
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

// Textures never change once loaded, so every user shares one.
using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
