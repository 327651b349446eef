/*
 * Sorts a recipe line into a comment, a shape to remember or a picture to parse; shapes gather in
 * mShapes, which is handed to the parsing of later lines, so line order matters.
 */
#include "tools/pictures/recipe_book.h"

#include "tools/pictures/recipe_words.h"

namespace pictures {

ParsedRecipe RecipeBook::read(std::string_view line) {
    RecipeWords words(line);
    if (words.done() || line.starts_with("# ")) return {};
    if (words.peek() != "shape") return parsePictureRecipe(line, mShapes);
    words.text();
    const auto name = words.text();
    if (!name || words.done()) return {std::nullopt, "shape needs a name and its layers"};
    if (mShapes.contains(*name)) return {std::nullopt, "shape " + *name + " is named twice"};
    // The table doesn't hold this name yet, so a shape can't refer to itself.
    ParsedLayers layers = parseLayers(afterWords(line, 2), mShapes);
    if (!layers.error.empty()) return {std::nullopt, "shape " + *name + ": " + layers.error};
    mShapes.emplace(*name, std::move(layers.layers));
    return {};
}

}  // namespace pictures
