/*
 * Turns draw batches into fixed-pipeline GL calls on whatever buffer is bound when the object is
 * made. The constructor sets the state that stays the same for the whole frame; draw then sets
 * every switch anew for each batch, so neither the previous batch nor put can leak state into it.
 * Call finish before reading the buffer's memory.
 */
#include "engine/render/detail/gl_batches.h"

#include <GL/gl.h>

#include <cstddef>

namespace engine::detail {

GlBatches::GlBatches(int width, int height, GlTextures& textures) : mTextures(textures) {
    // Binding a buffer of another size keeps the old viewport.
    glViewport(0, 0, width, height);
    // Positions arrive in clip space: no matrices, GL only clips and divides.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
}

void GlBatches::clear(const Color& background, bool depthOnly) {
    // glClear obeys the depth mask, and draw leaves it off after UI or blended batches; without
    // this line the old depth would survive.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(depthOnly ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlBatches::draw(const std::vector<DrawBatch>& batches) {
    for (const DrawBatch& batch : batches) {
        if (batch.vertices.empty()) continue;
        if (batch.depthTested) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
        if (batch.cullBack) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
        if (batch.blended) glEnable(GL_BLEND); else glDisable(GL_BLEND);
        // Only opaque world geometry writes depth. Blended world triangles are still hidden by it
        // but do not hide what is drawn after them.
        glDepthMask(batch.depthTested && !batch.blended ? GL_TRUE : GL_FALSE);
        if (batch.texture && !batch.texture->empty()) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, mTextures.of(batch.texture));
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        // GL reads the vertices straight from the batch's memory, so the pointers are set again
        // for each batch.
        const DrawVertex& first = batch.vertices.front();
        constexpr GLsizei stride = sizeof(DrawVertex);
        glVertexPointer(4, GL_FLOAT, stride, &first.clip);
        glTexCoordPointer(2, GL_FLOAT, stride, &first.uv);
        glColorPointer(4, GL_FLOAT, stride, &first.color);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.vertices.size()));
    }
}

void GlBatches::put(const Frame& frame) {
    // glDrawPixels makes fragments that pass through these stages too; with them on, the frame
    // could be rejected, blended or textured.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    // With identity matrices this is the lower left corner, where the frame's first row belongs.
    glRasterPos2f(-1.0f, -1.0f);
    glDrawPixels(frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes().data());
}

void GlBatches::finish() { glFinish(); }

}  // namespace engine::detail
