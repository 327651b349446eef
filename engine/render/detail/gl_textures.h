#pragma once

#include "engine/render/frame.h"

#include <map>
#include <memory>

namespace engine::detail {

// The pictures of one context as GL textures, each uploaded once and kept
// for as long as its picture lives, so a frame uploads only what is new.
// What is left when the context goes goes with it.
class GlTextures {
public:
    // Frees the textures of pictures gone since the last frame. First in
    // each frame: then a kept address holds its own picture, not a newer one
    // made where a freed one lived.
    void forgetGone();
    // The picture's texture; its context is current.
    unsigned of(const std::shared_ptr<const Frame>& picture);

private:
    struct Kept {
        std::weak_ptr<const Frame> picture;
        unsigned name = 0;
    };

    std::map<const Frame*, Kept> mKept;
};

}  // namespace engine::detail
