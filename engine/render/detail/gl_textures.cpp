/*
 * Maps a picture's address to its GL texture, uploading on the first request and answering from
 * the map afterwards. The map holds only weak pointers, so it never keeps a picture alive.
 */
#include "engine/render/detail/gl_textures.h"

#include <GL/gl.h>

namespace engine::detail {

unsigned GlTextures::of(const std::shared_ptr<const Frame>& picture) {
    auto found = mKept.find(picture.get());
    if (found != mKept.end()) return found->second.name;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->bytes().data());
    mKept.emplace(picture.get(), Kept{picture, name});
    return name;
}

void GlTextures::forgetGone() {
    for (auto it = mKept.begin(); it != mKept.end();) {
        if (!it->second.picture.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        // erase already returns the next entry, so the loop steps forward only for entries it
        // keeps.
        it = mKept.erase(it);
    }
}

}  // namespace engine::detail
