#pragma once

#include "engine/render/canvas_draw_walk.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/picture_store.h"
#include "engine/render/world_draw_walk.h"

#include <vector>

namespace engine {

class Canvas;
class SceneManager;

// Turns the scenes into what one screen shows, in plain code: per enabled
// camera (lowest depth first) its clear, its camera canvases as backdrop,
// its meshes and sprites, its grading; then, in the UI raycaster's draw
// order, the overlay canvases and the camera canvases whose camera draws
// nothing. World-space canvases are not drawn.
class DrawListBuilder {
public:
    explicit DrawListBuilder(PictureStore pictures = PictureStore(), GlyphCache::Fonts fonts = GlyphCache::installedFonts());

    // canvases: root canvases bottom first (UiRaycaster::drawOrder()).
    DrawList build(const SceneManager& scenes, const std::vector<Canvas*>& canvases, int width, int height);

private:
    PictureStore mPictures;
    GlyphCache mGlyphs;
    WorldDrawWalk mWorld{mPictures};
    CanvasDrawWalk mCanvases{mPictures, mGlyphs};
};

}  // namespace engine
