#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace engine {

class Canvas;
class GlyphCache;
class Image;
class PictureStore;
class PlainTextLabel;
class TextLabel;
struct PlacedChar;
struct ScreenRect;

// The graphics of one screen-space root canvas, depth-first as the UI
// raycast walks them: images and labels at their rects' world corners,
// which on such a canvas are screen pixels.
class CanvasDrawWalk {
public:
    CanvasDrawWalk(PictureStore& pictures, GlyphCache& glyphs) : mPictures(pictures), mGlyphs(glyphs) {}

    void canvas(const Canvas& canvas, int width, int height, std::vector<DrawBatch>& out);

private:
    class Drawing;

    void image(const Image& image, const ScreenRect& rect, std::vector<DrawBatch>& out);
    void label(const TextLabel& label, const ScreenRect& rect, std::vector<DrawBatch>& out);
    void plainLabel(const PlainTextLabel& label, const ScreenRect& rect, std::vector<DrawBatch>& out);
    void glyphs(const std::vector<PlacedChar>& chars, float fontSize, float alpha, const ScreenRect& rect,
                std::vector<DrawBatch>& out);

    PictureStore& mPictures;
    GlyphCache& mGlyphs;
};

}  // namespace engine
