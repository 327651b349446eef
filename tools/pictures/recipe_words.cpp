/*
 * Splits a recipe line at white space and hands the words out through one cursor, mNext. The typed
 * readers go through text, so a word that fails to parse is used up and can't be tried again as
 * another type. afterWords serves the parts of a line that are needed as raw text.
 */
#include "tools/pictures/recipe_words.h"

#include "engine/base/color.h"
#include "engine/base/number_parse.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pictures {

RecipeWords::RecipeWords(std::string_view line) {
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) mWords.push_back(word);
}

std::optional<std::string> RecipeWords::text() {
    if (done()) return std::nullopt;
    return mWords[mNext++];
}

std::optional<int> RecipeWords::integer(int min, int max) {
    auto word = text();
    auto n = word ? engine::tryParseInt(*word) : std::nullopt;
    if (!n || *n < min || *n > max) return std::nullopt;
    return int(*n);
}

std::optional<float> RecipeWords::number() {
    auto word = text();
    auto n = word ? engine::tryParseFloat(*word) : std::nullopt;
    if (!n || !std::isfinite(*n)) return std::nullopt;
    return *n;
}

std::optional<engine::Frame::Pixel> RecipeWords::colour() {
    auto word = text();
    auto c = word ? engine::Color::parse(*word) : std::nullopt;
    if (!c) return std::nullopt;
    return engine::Frame::Pixel{toByte(c->r), toByte(c->g), toByte(c->b), toByte(c->a)};
}

// For "a.png draw 8 8 disc" and 4 it gives " disc", leading space kept; with too few words the
// view is empty. The result points into the caller's text.
std::string_view afterWords(std::string_view line, int count) {
    constexpr std::string_view cSpace = " \t\r";
    for (int i = 0; i < count; ++i) {
        const std::size_t start = line.find_first_not_of(cSpace);
        if (start == std::string_view::npos) return {};
        const std::size_t end = line.find_first_of(cSpace, start);
        line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    }
    return line;
}

// Rounds to the nearest, so 0.5 gives 128.
std::uint8_t toByte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace pictures
