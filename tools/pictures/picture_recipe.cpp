/*
 * Parses a one-line picture recipe and paints it at once, so a success carries finished pixels and
 * a failure a message and no picture. The file name is checked first, then lut lines branch off
 * before a width and height are read, because a lut derives both from its size. Flat, halves and
 * circle give a colour function to paint, while draw passes the raw rest of the line to the layer
 * parser.
 */
#include "tools/pictures/picture_recipe.h"

#include "tools/pictures/layer_painter.h"
#include "tools/pictures/recipe_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pictures {
namespace {

using Rgb = std::array<float, 3>;
using engine::Frame;

constexpr int cMaxSide = 4096;
constexpr int cMaxLutSize = 64;  // 64 tiles of 64 x 64 is already 4096 wide

ParsedRecipe failed(std::string error) { return {std::nullopt, std::move(error)}; }

template <class Paint>
Frame paint(int width, int height, Paint colourAt) {
    Frame frame(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) frame.setPixel(x, y, colourAt(x, y));
    }
    return frame;
}

// The steps of a lut, each a change of one colour.
struct LutStep {
    enum class Kind { Matrix, Saturation, Posterize } kind;
    std::array<float, 9> matrix{};
    float amount = 0.0f;

    // Reads from c and writes to out, so a later matrix row still sees the old channels. After the
    // final clamp, a later step can't recover what this one pushed past 0 or 1.
    Rgb apply(const Rgb& c) const {
        Rgb out = c;
        switch (kind) {
        case Kind::Matrix:
            for (int row = 0; row < 3; ++row) {
                out[std::size_t(row)] = matrix[std::size_t(row * 3)] * c[0] + matrix[std::size_t(row * 3 + 1)] * c[1] +
                                        matrix[std::size_t(row * 3 + 2)] * c[2];
            }
            break;
        case Kind::Saturation: {
            const float luma = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
            // Amount 0 leaves the grey luma, 1 changes nothing and 2 doubles the distance from
            // grey.
            for (std::size_t i = 0; i < 3; ++i) out[i] = luma + (c[i] - luma) * amount;
            break;
        }
        case Kind::Posterize:
            for (std::size_t i = 0; i < 3; ++i) {
                // With 4 levels, 0.4 becomes round(1.2) / 3, about 0.33. The parser's minimum of 2
                // levels keeps the divisor above 0.
                out[i] = std::round(std::clamp(c[i], 0.0f, 1.0f) * (amount - 1.0f)) / (amount - 1.0f);
            }
            break;
        }
        for (float& v : out) v = std::clamp(v, 0.0f, 1.0f);
        return out;
    }
};

ParsedRecipe lut(const std::string& name, RecipeWords& words) {
    const auto n = words.integer(2, cMaxLutSize);
    if (!n) return failed("lut needs a size from 2 to " + std::to_string(cMaxLutSize));
    std::vector<LutStep> steps;
    // Runs to the end of the line, so there are no leftover words to check for.
    while (auto step = words.text()) {
        if (*step == "matrix") {
            LutStep s{LutStep::Kind::Matrix};
            for (float& m : s.matrix) {
                auto v = words.number();
                if (!v) return failed("matrix needs nine numbers");
                m = *v;
            }
            steps.push_back(s);
        } else if (*step == "saturation") {
            auto v = words.number();
            if (!v || *v < 0.0f) return failed("saturation needs a number of 0 or more");
            steps.push_back({LutStep::Kind::Saturation, {}, *v});
        } else if (*step == "posterize") {
            auto v = words.integer(2, 256);
            if (!v) return failed("posterize needs 2 to 256 levels");
            steps.push_back({LutStep::Kind::Posterize, {}, float(*v)});
        } else {
            return failed("unknown lut step \"" + *step + "\"");
        }
    }
    const int size = *n;
    const float top = float(size - 1);
    Frame frame = paint(size * size, size, [&](int x, int y) {
        // For size 16, the pixel at x 37, y 15 is column 5 of tile 2: red 5/15, green 1, blue
        // 2/15. A size of 2 or more keeps top above 0.
        Rgb c{float(x % size) / top, float(y) / top, float(x / size) / top};
        for (const LutStep& step : steps) c = step.apply(c);
        return Frame::Pixel{toByte(c[0]), toByte(c[1]), toByte(c[2]), 255};
    });
    return {PictureRecipe{name, std::move(frame)}, {}};
}

}  // namespace

ParsedRecipe parsePictureRecipe(std::string_view line, const ShapeTable& shapes) {
    RecipeWords words(line);
    const auto name = words.text();
    // Five characters leave at least one before .png.
    if (!name || name->size() < 5 || !name->ends_with(".png") || name->find('/') != std::string::npos) {
        return failed("a recipe starts with the picture's file name, NAME.png");
    }
    const auto kind = words.text();
    if (!kind) return failed("no recipe after " + *name);
    if (*kind == "lut") return lut(*name, words);
    const auto width = words.integer(1, cMaxSide);
    // Height is read only after a good width, so the one test below covers both.
    const auto height = width ? words.integer(1, cMaxSide) : std::nullopt;
    if (!height) return failed(*kind + " needs a width and height from 1 to " + std::to_string(cMaxSide));
    std::optional<Frame> frame;
    if (*kind == "flat") {
        const auto c = words.colour();
        if (!c) return failed("flat needs a colour #RRGGBB or #RRGGBBAA");
        frame = paint(*width, *height, [&](int, int) { return *c; });
    } else if (*kind == "halves" || *kind == "circle") {
        const auto first = words.colour();
        const auto second = first ? words.colour() : std::nullopt;
        if (!second) return failed(*kind + " needs two colours");
        const float cx = float(*width) * 0.5f;
        const float cy = float(*height) * 0.5f;
        frame = paint(*width, *height, [&](int x, int y) {
            // Integer division gives an odd column to the right: width 5 splits into 2 and 3.
            if (*kind == "halves") return x < *width / 2 ? *first : *second;
            // Measured from the pixel's centre and scaled by the half sizes, so a picture that
            // isn't square gets an ellipse touching its sides.
            const float dx = (float(x) + 0.5f - cx) / cx;
            const float dy = (float(y) + 0.5f - cy) / cy;
            return dx * dx + dy * dy <= 1.0f ? *first : *second;
        });
    } else if (*kind == "draw") {
        // Skips name, kind, width and height. This branch must return before the check for
        // leftover words, because words still holds the layers.
        ParsedLayers layers = parseLayers(afterWords(line, 4), shapes);
        if (!layers.error.empty()) return failed(layers.error);
        return {PictureRecipe{*name, paintLayers(*width, *height, layers.layers)}, {}};
    } else {
        return failed("unknown recipe \"" + *kind + "\" (flat, halves, circle, draw, lut)");
    }
    if (!words.done()) return failed("more words than " + *kind + " takes");
    return {PictureRecipe{*name, std::move(*frame)}, {}};
}

}  // namespace pictures
