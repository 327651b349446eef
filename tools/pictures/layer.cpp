/*
 * Parses recipe text into a flat list of layers ready to paint. The text is cut at each semicolon;
 * a piece that starts with "use" copies the layers of a named shape into place, and any other
 * piece is read as one shape by the rules in cKinds. Both paths append to the same list, so the
 * order of the text is the order of painting. Errors travel as strings, empty for success, and the
 * first one ends the parse and empties the list.
 */
#include "tools/pictures/layer.h"

#include "tools/pictures/recipe_words.h"

#include <algorithm>
#include <array>

namespace pictures {
namespace {

using Pixel = engine::Frame::Pixel;

struct KindInfo {
    const char* name;
    Layer::Kind kind;
    // What each number is: x, y, l(ength), a(ngle), n (a count); "xy*" repeats.
    const char* roles;
    std::size_t optional;  // trailing numbers that may be left out
};

// The roles drive both the count of numbers a shape needs and how it is placed. An arc's "xylaal"
// moves the centre, scales the radius and width, and leaves both angles alone.
constexpr std::array<KindInfo, 7> cKinds{{
    {"box", Layer::Kind::Box, "xyxyl", 0},
    {"disc", Layer::Kind::Disc, "xyll", 1},
    {"line", Layer::Kind::Line, "xyxyl", 0},
    {"arc", Layer::Kind::Arc, "xylaal", 0},
    {"poly", Layer::Kind::Poly, "xy*", 0},
    {"star", Layer::Kind::Star, "xylln", 0},
    {"text", Layer::Kind::Text, "xyl", 0},
}};

const KindInfo& info(Layer::Kind kind) {
    for (const KindInfo& k : cKinds) {
        if (k.kind == kind) return k;
    }
    return cKinds[0];
}

// For "xy*" the star is not a role itself, so the index wraps at 2: numbers 0, 2 and 4 are x, and
// 1, 3 and 5 are y.
char roleOf(const KindInfo& kind, std::size_t index) {
    const std::string_view roles = kind.roles;
    if (roles.ends_with('*')) return roles[index % (roles.size() - 1)];
    return index < roles.size() ? roles[index] : 'l';
}

bool isPaintWord(std::string_view word) {
    return word.starts_with('#') || word == "clear" || word == "stroke" || word == "grow";
}

std::string countError(const KindInfo& kind) {
    const std::string_view roles = kind.roles;
    if (roles.ends_with('*')) return std::string(kind.name) + " needs at least three X Y points";
    const std::size_t most = roles.size();
    const std::size_t least = most - kind.optional;
    return std::string(kind.name) + " needs " + std::to_string(least) +
           (least == most ? "" : " or " + std::to_string(most)) + " numbers";
}

// Placing a shape at X Y scaled by S: coordinates move, lengths scale.
Layer placed(Layer layer, float x, float y, float scale, const std::optional<Pixel>& tint) {
    // A disc 50 50 20 placed at 10 10 with scale 0.5 becomes 35 35 10. The layer came in by value,
    // so the shape in the table stays as defined.
    const KindInfo& kind = info(layer.kind);
    for (std::size_t i = 0; i < layer.numbers.size(); ++i) {
        float& v = layer.numbers[i];
        switch (roleOf(kind, i)) {
        case 'x': v = x + v * scale; break;
        case 'y': v = y + v * scale; break;
        case 'l': v *= scale; break;
        default: break;
        }
    }
    layer.stroke *= scale;
    layer.grow *= scale;
    if (tint) {
        for (Pixel& c : layer.colours) {
            // Each channel, alpha included, is multiplied as a fraction of 255: 200 tinted by 128
            // gives 100, and a tint of 255 changes nothing. A clear layer has no colours and goes
            // on cutting.
            for (std::size_t i = 0; i < 4; ++i) c[i] = std::uint8_t(int(c[i]) * int((*tint)[i]) / 255);
        }
    }
    return layer;
}

std::string useShape(RecipeWords& words, const ShapeTable& shapes, std::vector<Layer>& out) {
    const auto name = words.text();
    const auto found = name ? shapes.find(*name) : shapes.end();
    if (found == shapes.end()) return "use needs a shape defined above, not \"" + name.value_or("") + "\"";
    // Each number is read only if the one before it parsed, so testing size alone covers all
    // three.
    const auto x = words.number();
    const auto y = x ? words.number() : std::nullopt;
    const auto size = y ? words.number() : std::nullopt;
    if (!size || *size <= 0.0f) return "use needs X Y and a SIZE above 0";
    std::optional<Pixel> tint;
    if (!words.done()) {
        tint = words.colour();
        if (!tint) return "use takes one tint #RRGGBB[AA] after its size";
    }
    if (!words.done()) return "more words than use takes";
    // Shapes are drawn in a square of 100, so size 50 means scale 0.5. A shape's layers are
    // already plain layers, so one level of copying is enough.
    for (const Layer& layer : found->second) out.push_back(placed(layer, *x, *y, *size / 100.0f, tint));
    return {};
}

// Reads one piece in a fixed order: keyword, the word of a text, numbers, paint, then at most one
// modifier. The layer is appended only when all of it is valid.
std::string shapeLayer(RecipeWords& words, std::vector<Layer>& out) {
    const auto keyword = words.text();
    const KindInfo* kind = nullptr;
    for (const KindInfo& k : cKinds) {
        if (keyword && *keyword == k.name) kind = &k;
    }
    if (!kind) return "unknown layer \"" + keyword.value_or("") + "\" (box, disc, line, arc, poly, star, text, use)";
    Layer layer{.kind = kind->kind};
    if (layer.kind == Layer::Kind::Text) {
        if (words.done() || isPaintWord(words.peek())) return "text needs its word first";
        layer.word = *words.text();
        if (std::ranges::any_of(layer.word, [](char c) { return static_cast<unsigned char>(c) > 127; })) {
            return "text is ASCII only";
        }
    }
    while (!words.done() && !isPaintWord(words.peek())) {
        const auto v = words.number();
        if (!v) return std::string(kind->name) + ": a number was expected";
        layer.numbers.push_back(*v);
    }
    const std::size_t count = layer.numbers.size();
    const std::string_view roles = kind->roles;
    // Adding the optional count avoids subtracting unsigned sizes. A disc has four roles, one of
    // them optional, so 3 and 4 numbers pass and 2 or 5 fail.
    const bool counted = roles.ends_with('*') ? count >= 6 && count % 2 == 0
                                              : count <= roles.size() && count + kind->optional >= roles.size();
    if (!counted) return countError(*kind);
    // Reading the fifth number is sound only after the count check above.
    if (layer.kind == Layer::Kind::Star && (layer.numbers[4] < 2.0f || layer.numbers[4] > 64.0f)) {
        return "star needs 2 to 64 points";
    }
    // Leaving the colours empty is what tells the painter to cut out.
    if (words.peek() == "clear") {
        words.text();
    } else {
        // A third colour is not read here and ends as "more words than".
        for (int i = 0; i < 2 && words.peek().starts_with('#'); ++i) {
            const auto c = words.colour();
            if (!c) return std::string(kind->name) + ": a colour is #RRGGBB or #RRGGBBAA";
            layer.colours.push_back(*c);
        }
        if (layer.colours.empty()) return std::string(kind->name) + " needs a colour, two for a gradient, or clear";
    }
    if (words.peek() == "stroke" || words.peek() == "grow") {
        const std::string modifier = *words.text();
        const auto w = words.number();
        if (!w || *w <= 0.0f) return modifier + " needs a width above 0";
        (modifier == "stroke" ? layer.stroke : layer.grow) = *w;
    }
    if (layer.kind == Layer::Kind::Text && layer.stroke > 0.0f) return "text takes grow, not stroke";
    if (!words.done()) return "more words than " + std::string(kind->name) + " takes";
    out.push_back(std::move(layer));
    return {};
}

}  // namespace

ParsedLayers parseLayers(std::string_view text, const ShapeTable& shapes) {
    ParsedLayers parsed;
    while (true) {
        // Without a semicolon the end is npos and substr takes the rest. A text that ends in a
        // semicolon leaves an empty last piece, which is an error.
        const std::size_t end = text.find(';');
        RecipeWords words(text.substr(0, end));
        if (words.done()) {
            parsed.error = "an empty layer";
        } else if (words.peek() == "use") {
            words.text();
            parsed.error = useShape(words, shapes, parsed.layers);
        } else {
            parsed.error = shapeLayer(words, parsed.layers);
        }
        if (!parsed.error.empty()) {
            parsed.layers.clear();
            return parsed;
        }
        if (end == std::string_view::npos) return parsed;
        text.remove_prefix(end + 1);
    }
}

}  // namespace pictures
