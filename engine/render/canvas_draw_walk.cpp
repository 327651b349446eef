/*
 * Turns the shown graphics of a canvas into quads, appended to a list of draw batches in the order
 * the object tree yields them. canvas filters the graphics and measures their rectangles, a
 * visitor passes each to the routine for its kind, and both sorts of label end in glyphs.
 * Positions are worked out in the rectangle's own units and handed to ScreenRect. An image makes
 * at most one batch; text makes one for each drawn glyph and one more for the missing ones.
 */
#include "engine/render/canvas_draw_walk.h"

#include "engine/render/glyph_cache.h"
#include "engine/render/picture_store.h"
#include "engine/render/screen_rect.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_raycaster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color withAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The canvas groups' share of a graphic's alpha.
float groupAlpha(const Graphic& graphic) {
    // The inherited alpha includes the graphic's own, which is divided out because text colours
    // already carry it: own 0.5 and inherited 0.25 leave 0.5. An own alpha of 0 gives 0 instead of
    // a division by zero.
    const float own = graphic.color().a;
    return own > 0.0f ? graphic.inheritedAlpha() / own : 0.0f;
}

void hollowBox(const PlacedChar& c, float fontSize, float pixel, const Color& color, const ScreenRect& rect,
               DrawBatch& batch) {
    const float inset = c.width * 0.1f;
    const float line = std::max(pixel, fontSize * 0.06f);
    const Vector2 min{c.x + inset, c.baseline};
    const Vector2 max{c.x + c.width - inset, c.baseline + fontSize * 0.7f};
    rect.quad(min, {max.x, min.y + line}, {}, {}, color, batch);
    rect.quad({min.x, max.y - line}, max, {}, {}, color, batch);
    rect.quad(min, {min.x + line, max.y}, {}, {}, color, batch);
    rect.quad({max.x - line, min.y}, max, {}, {}, color, batch);
}

// Nine quads: the corners at their own size (a sprite pixel to a unit, less
// when the rect is too small for them), the rims stretched along, the middle
// both ways.
void slicedQuads(const Sprite& sprite, const ScreenRect& rect, const Color& color, DrawBatch& batch) {
    const auto [left, bottom, right, top] = sprite.border;
    const Vector2 size = rect.size;
    // One factor for both axes keeps the corners in proportion. Borders of 20 and 20 in a rect 30
    // wide give 0.75, so the corners take 15 each and the middle vanishes. The max with 1 avoids
    // dividing by zero when there are no borders.
    const float fit = std::min({1.0f, size.x / float(std::max(1, left + right)), size.y / float(std::max(1, bottom + top))});
    const float w = float(sprite.width), h = float(sprite.height);
    const std::array<float, 4> xs{0.0f, float(left) * fit, size.x - float(right) * fit, size.x};
    const std::array<float, 4> ys{0.0f, float(bottom) * fit, size.y - float(top) * fit, size.y};
    // Not scaled by fit: a shrunken corner still shows its whole part of the picture.
    const std::array<float, 4> us{0.0f, float(left) / w, 1.0f - float(right) / w, 1.0f};
    const std::array<float, 4> vs{0.0f, float(bottom) / h, 1.0f - float(top) / h, 1.0f};
    for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t i = 0; i < 3; ++i) {
            // Leaves out cells with no area, such as a border of 0 or a middle that was squeezed
            // away.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            rect.quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color, batch);
        }
    }
}

}  // namespace

// One graphic, drawn by its kind into the walk's batches.
class CanvasDrawWalk::Drawing : public GraphicVisitor {
public:
    Drawing(CanvasDrawWalk& walk, const ScreenRect& rect, std::vector<DrawBatch>& out)
        : mWalk(walk), mRect(rect), mOut(out) {}
    void visit(const Image& image) override { mWalk.image(image, mRect, mOut); }
    void visit(const TextLabel& label) override { mWalk.label(label, mRect, mOut); }
    void visit(const PlainTextLabel& label) override { mWalk.plainLabel(label, mRect, mOut); }

private:
    // These are references only, which is enough because canvas makes the visitor for a single
    // accept call.
    CanvasDrawWalk& mWalk;
    const ScreenRect& mRect;
    std::vector<DrawBatch>& mOut;
};

void CanvasDrawWalk::canvas(const Canvas& canvas, int width, int height, std::vector<DrawBatch>& out) {
    const Vector2 screen{float(width), float(height)};
    for (const Graphic* graphic : canvas.sceneObject().getComponentsInChildren<Graphic>(false)) {
        const RectTransform* transform = graphic->rectTransform();
        if (!transform || !UiRaycaster::isShown(*graphic)) continue;
        const ScreenRect rect = ScreenRect::fromCorners(transform->worldCorners(), transform->rect().size(), screen);
        if (rect.degenerate()) continue;
        Drawing drawing(*this, rect, out);
        graphic->accept(drawing);
    }
}

void CanvasDrawWalk::image(const Image& image, const ScreenRect& rect, std::vector<DrawBatch>& out) {
    const Sprite& sprite = image.sprite();
    DrawBatch batch = DrawBatch::ui(sprite.image.empty() ? nullptr
                                                         : mPictures.picture(sprite.image, sprite.width, sprite.height));
    // The sprite's colour stands in when a sprite that is not empty has no texture. A texture or
    // an empty sprite starts from white, leaving the tint to the image's own colour.
    const Color base = batch.texture || sprite.empty() ? Color::white() : sprite.color;
    // The alpha from times is replaced, since the inherited alpha already includes the image's own
    // and would count it twice.
    const Color color = withAlpha(times(base, image.color()), base.a * image.inheritedAlpha());
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    // Slicing applies only to a full image; a partly filled one is drawn as the single stretched
    // quad below.
    if (batch.texture && sprite.sliced() && fill >= 1.0f) {
        slicedQuads(sprite, rect, color, batch);
        out.push_back(std::move(batch));
        return;
    }
    // The quad and its texture are cut at the same fraction, so the picture is uncovered from the
    // left and not squeezed: a fill of 0.25 on a width of 200 draws 50 units with u up to 0.25.
    rect.quad({0.0f, 0.0f}, {rect.size.x * fill, rect.size.y}, {0.0f, 0.0f}, {fill, 1.0f}, color, batch);
    out.push_back(std::move(batch));
}

void CanvasDrawWalk::label(const TextLabel& label, const ScreenRect& rect, std::vector<DrawBatch>& out) {
    const TextBox box{rect.size.x, rect.size.y, label.fontSize(), label.alignment()};
    glyphs(TextLayout::place(label.richText(), label.color(), label.metrics(), box), label.fontSize(),
           groupAlpha(label), rect, out);
}

void CanvasDrawWalk::plainLabel(const PlainTextLabel& label, const ScreenRect& rect, std::vector<DrawBatch>& out) {
    // Plain text has no markup: one run in the label's colour.
    const RichText text{{{label.text(), std::nullopt}}};
    const float size = float(label.fontSize());
    const TextBox box{rect.size.x, rect.size.y, size, TextAlignment::UpperLeft};
    glyphs(TextLayout::place(text, label.color(), TextMetrics::standard(), box), size, groupAlpha(label), rect, out);
}

void CanvasDrawWalk::glyphs(const std::vector<PlacedChar>& chars, float fontSize, float alpha,
                            const ScreenRect& rect, std::vector<DrawBatch>& out) {
    const float pixelsPerUnit = rect.pixelsPerUnit();
    // Glyphs are requested at their size in screen pixels: font size 20 at 1.5 pixels to a unit
    // asks for 30. The check that follows also stops a scale of 0 before it is divided by.
    const int em = int(std::lround(fontSize * pixelsPerUnit));
    if (em < 1 || alpha <= 0.0f) return;
    const float unit = 1.0f / pixelsPerUnit;  // one pixel in units
    // The boxes need no texture, so they share one batch, added after the glyphs.
    DrawBatch boxes = DrawBatch::ui();
    for (const PlacedChar& c : chars) {
        const Color color = withAlpha(c.color, c.color.a * alpha);
        const Glyph& glyph = mGlyphs.glyph(c.c, em);
        if (glyph.missing) {
            hollowBox(c, fontSize, unit, color, rect, boxes);
            continue;
        }
        // Nothing to draw without a bitmap, and the advance must be positive because the stretch
        // divides by it.
        if (!glyph.bitmap || glyph.advance <= 0.0f) continue;
        // A glyph wider than its cell is squeezed into it, a narrower one is
        // centred; the line's outer side bearings are pulled in so its ink
        // spans the whole line the layout measured.
        const float natural = glyph.advance * unit;
        // In a cell 10 wide, a natural width of 12.5 gives stretch 0.8 and no margin; a width of 8
        // gives stretch 1 and a margin of 1 on each side.
        const float stretch = std::min(1.0f, c.width / natural);
        const float margin = std::max(0.0f, c.width - natural) * 0.5f;
        float left = c.x + margin + glyph.left * unit * stretch;
        float right = left + float(glyph.bitmap->width()) * unit * stretch;
        if (c.firstOfLine) {
            // The right edge moves first because it needs the old left; together the two lines
            // shift the glyph without changing its width.
            right -= left - c.x;
            left = c.x;
        }
        if (c.lastOfLine) {
            const float gap = c.x + c.width - right;
            if (!c.firstOfLine) left += gap;  // a lone glyph spans its cell
            right += gap;
        }
        // The squeeze is horizontal only, so height and baseline offset keep their natural size.
        const float bottom = c.baseline + glyph.bottom * unit;
        const float top = bottom + float(glyph.bitmap->height()) * unit;
        // Every glyph has its own bitmap as texture, hence a batch of its own.
        DrawBatch batch = DrawBatch::ui(glyph.bitmap);
        rect.quad({left, bottom}, {right, top}, {0.0f, 0.0f}, {1.0f, 1.0f}, color, batch);
        out.push_back(std::move(batch));
    }
    if (!boxes.vertices.empty()) out.push_back(std::move(boxes));
}

}  // namespace engine
