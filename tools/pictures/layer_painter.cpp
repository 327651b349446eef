/*
 * Paints layers into a frame by way of coverage maps. For each layer, coverage() works out how
 * much of every pixel the shape fills, from a signed distance to its edge or, for text, from the
 * lettering, and paint() blends the layer's colour into a shared canvas by that amount. Layers go
 * on in list order, since each one covers or cuts what is already there. The canvas holds floats
 * with colour not multiplied by alpha, and becomes bytes only at the end.
 */
#include "tools/pictures/layer_painter.h"

#include "tools/pictures/lettering.h"
#include "tools/pictures/recipe_words.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pictures {
namespace {

using Rgba = std::array<float, 4>;

struct Point {
    float x, y;
};

constexpr float cDegrees = 3.14159265358979f / 180.0f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

float segmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float span = dx * dx + dy * dy;
    // The clamp keeps the nearest point between the ends, which gives lines their round ends. When
    // both ends coincide t is 0 and the line becomes a dot.
    const float t = span > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / span, 0.0f, 1.0f) : 0.0f;
    return length(p.x - a.x - dx * t, p.y - a.y - dy * t);
}

float polygonDistance(Point p, const std::vector<Point>& corners) {
    float nearest = 1e30f;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[i], b = corners[j];
        nearest = std::min(nearest, segmentDistance(p, a, b));
        // Each edge crossed to the right of the point flips inside, which is the even-odd rule.
        // The two comparisons differ only when the edge spans the point's row, so a level edge
        // never reaches the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

std::vector<Point> corners(const Layer& layer) {
    const std::vector<float>& n = layer.numbers;
    std::vector<Point> out;
    if (layer.kind == Layer::Kind::Poly) {
        for (std::size_t i = 0; i + 1 < n.size(); i += 2) out.push_back({n[i], n[i + 1]});
        return out;
    }
    const int points = int(n[4]);
    // Outer and inner corners alternate, 180 / points degrees apart. With five points they lie at
    // -90, -54, -18 and so on; y runs down, so -90 is straight up.
    for (int k = 0; k < points * 2; ++k) {
        const float angle = (-90.0f + float(k) * 180.0f / float(points)) * cDegrees;
        const float r = k % 2 == 0 ? n[2] : n[3];
        out.push_back({n[0] + r * std::cos(angle), n[1] + r * std::sin(angle)});
    }
    return out;
}

// Signed distance from the shape's edge in pixels, negative inside.
float distance(const Layer& layer, const std::vector<Point>& polygon, Point p) {
    const std::vector<float>& n = layer.numbers;
    switch (layer.kind) {
    case Layer::Kind::Box: {
        const float hx = std::abs(n[2] - n[0]) * 0.5f, hy = std::abs(n[3] - n[1]) * 0.5f;
        // The corner radius cannot pass half the shorter side: a box of 100 by 40 asked for radius
        // 30 gets 20.
        const float r = std::clamp(n[4], 0.0f, std::min(hx, hy));
        const float qx = std::abs(p.x - (n[0] + n[2]) * 0.5f) - (hx - r);
        const float qy = std::abs(p.y - (n[1] + n[3]) * 0.5f) - (hy - r);
        // The first term measures outside a rounded corner, the second inside the box. With radius
        // 0, the point 50 10 in a box 0 0 100 40 has qx -50 and qy -10, so it lies 10 inside the
        // edge.
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    }
    case Layer::Kind::Disc: {
        const float rx = n[2], ry = n.size() > 3 ? n[3] : n[2];
        if (rx == ry) return length(p.x - n[0], p.y - n[1]) - rx;
        // An ellipse is measured in units of its radii and scaled back by the shorter one, so the
        // value is zero on the edge but not a true distance everywhere. With radii 20 and 10, a
        // point 30 right of the centre gives 5.
        return (length((p.x - n[0]) / rx, (p.y - n[1]) / ry) - 1.0f) * std::min(rx, ry);
    }
    case Layer::Kind::Line: return segmentDistance(p, {n[0], n[1]}, {n[2], n[3]}) - n[4] * 0.5f;
    case Layer::Kind::Arc: {
        const float from = n[3];
        // From 300 to 60 is -240 and becomes a sweep of 120 through 3 o'clock. Equal angles become
        // 360, a full circle.
        float sweep = n[4] - from;
        while (sweep <= 0.0f) sweep += 360.0f;
        const float angle = std::atan2(p.y - n[1], p.x - n[0]) / cDegrees;
        // atan2 can be negative, so turns are added before taking the remainder. For an arc from
        // 300, a point at 30 degrees is 90 along it.
        const float along = std::fmod(angle - from + 720.0f, 360.0f);
        if (along <= sweep) return std::abs(length(p.x - n[0], p.y - n[1]) - n[2]) - n[5] * 0.5f;
        const Point start{n[0] + n[2] * std::cos(from * cDegrees), n[1] + n[2] * std::sin(from * cDegrees)};
        const Point end{n[0] + n[2] * std::cos(n[4] * cDegrees), n[1] + n[2] * std::sin(n[4] * cDegrees)};
        // Past the sweep the nearer end point counts, which rounds the ends.
        return std::min(length(p.x - start.x, p.y - start.y), length(p.x - end.x, p.y - end.y)) - n[5] * 0.5f;
    }
    case Layer::Kind::Poly:
    case Layer::Kind::Star: return polygonDistance(p, polygon);
    case Layer::Kind::Text: break;
    }
    return 1e30f;
}

struct Bounds {
    int x0, y0, x1, y1;  // pixels, x1 and y1 past the end
};

// The pixels a shape can touch: its extent, its growth and a pixel of edge.
Bounds bounds(int width, int height, const Layer& layer, const std::vector<Point>& polygon) {
    // The limits start as the whole picture, and each shape then narrows them to its own extent.
    const std::vector<float>& n = layer.numbers;
    float x0 = 0.0f, y0 = 0.0f, x1 = float(width), y1 = float(height);
    auto span = [&](float ax, float ay, float bx, float by, float reach) {
        x0 = std::min(ax, bx) - reach, x1 = std::max(ax, bx) + reach;
        y0 = std::min(ay, by) - reach, y1 = std::max(ay, by) + reach;
    };
    switch (layer.kind) {
    case Layer::Kind::Box: span(n[0], n[1], n[2], n[3], 0.0f); break;
    case Layer::Kind::Disc: {
        const float ry = n.size() > 3 ? n[3] : n[2];
        span(n[0] - n[2], n[1] - ry, n[0] + n[2], n[1] + ry, 0.0f);
        break;
    }
    case Layer::Kind::Line: span(n[0], n[1], n[2], n[3], n[4] * 0.5f); break;
    case Layer::Kind::Arc: span(n[0], n[1], n[0], n[1], n[2] + n[5] * 0.5f); break;
    case Layer::Kind::Poly:
    case Layer::Kind::Star:
        span(polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y, 0.0f);
        for (const Point& p : polygon) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        break;
    case Layer::Kind::Text: break;
    }
    const float reach = layer.grow + 1.0f;
    auto clampTo = [](float v, int most) { return std::clamp(int(std::floor(v)), 0, most); };
    // The end is exclusive and floor rounds down, hence the extra 1. A disc at x 10 with radius 4
    // and no growth covers columns 5 to 15.
    return {clampTo(x0 - reach, width), clampTo(y0 - reach, height), clampTo(x1 + reach + 1.0f, width),
            clampTo(y1 + reach + 1.0f, height)};
}

std::vector<float> coverage(int width, int height, const Layer& layer) {
    if (layer.kind == Layer::Kind::Text) {
        const std::vector<float>& n = layer.numbers;
        return letteringCoverage(width, height, layer.word, n[0], n[1], n[2], layer.grow);
    }
    const std::vector<Point> polygon =
        layer.kind == Layer::Kind::Poly || layer.kind == Layer::Kind::Star ? corners(layer) : std::vector<Point>{};
    std::vector<float> cover(std::size_t(width) * std::size_t(height), 0.0f);
    const Bounds b = bounds(width, height, layer, polygon);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            // Measured at the pixel's centre; subtracting grow moves the edge outwards.
            float d = distance(layer, polygon, {float(x) + 0.5f, float(y) + 0.5f}) - layer.grow;
            // Keeps only the band inside the edge. With stroke 3, a distance of -1 stays -1, while
            // -5 becomes 2 and falls outside.
            if (layer.stroke > 0.0f) d = std::max(d, -d - layer.stroke);
            // The edge fades over one pixel: a centre on the edge is half covered, and one half a
            // pixel inside is full.
            cover[std::size_t(y * width + x)] = std::clamp(0.5f - d, 0.0f, 1.0f);
        }
    }
    return cover;
}

Rgba unit(const engine::Frame::Pixel& c) {
    return {float(c[0]) / 255.0f, float(c[1]) / 255.0f, float(c[2]) / 255.0f, float(c[3]) / 255.0f};
}

void paint(std::vector<Rgba>& canvas, int width, int height, const Layer& layer) {
    const std::vector<float> cover = coverage(width, height, layer);
    int top = height, bottom = -1;  // rows the shape touches, for its gradient
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (cover[std::size_t(y * width + x)] <= 0.0f) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Nothing was touched, so there are no rows to spread a gradient over.
    if (bottom < 0) return;
    const Rgba first = layer.colours.empty() ? Rgba{} : unit(layer.colours.front());
    const Rgba last = layer.colours.empty() ? Rgba{} : unit(layer.colours.back());
    for (int y = top; y <= bottom; ++y) {
        // Taken at the middle of each row: over four rows t is 0.125, 0.375, 0.625 and 0.875. With
        // one colour, first and last are equal and the fill is flat.
        const float t = (float(y - top) + 0.5f) / float(bottom - top + 1);
        Rgba colour;
        for (std::size_t i = 0; i < 4; ++i) colour[i] = first[i] + (last[i] - first[i]) * t;
        for (int x = 0; x < width; ++x) {
            const float c = cover[std::size_t(y * width + x)];
            Rgba& dst = canvas[std::size_t(y * width + x)];
            if (c <= 0.0f) continue;
            if (layer.colours.empty()) {
                // Cutting lowers only the alpha.
                dst[3] *= 1.0f - c;
                continue;
            }
            const float a = colour[3] * c;
            const float kept = dst[3] * (1.0f - a);
            const float out = a + kept;
            if (out <= 0.0f) continue;
            // Both colours are weighted by their share of the alpha and divided by the total, as
            // the canvas colour is not multiplied by alpha. The check above keeps that total from
            // being zero.
            for (std::size_t i = 0; i < 3; ++i) dst[i] = (colour[i] * a + dst[i] * kept) / out;
            dst[3] = out;
        }
    }
}

}  // namespace

// The canvas starts fully transparent, so pixels no layer covers stay clear in the frame.
engine::Frame paintLayers(int width, int height, const std::vector<Layer>& layers) {
    std::vector<Rgba> canvas(std::size_t(width) * std::size_t(height), Rgba{});
    for (const Layer& layer : layers) paint(canvas, width, height, layer);
    engine::Frame frame(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& c = canvas[std::size_t(y * width + x)];
            // Recipes draw from the top; a frame's rows run from the bottom.
            frame.setPixel(x, height - 1 - y, {toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3])});
        }
    }
    return frame;
}

}  // namespace pictures
