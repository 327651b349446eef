#pragma once

#include "tools/pictures/layer.h"
#include "tools/pictures/picture_recipe.h"

#include <string_view>

namespace pictures {

// Recipe lines read in order. Besides pictures (picture_recipe.h) a line may
// name a shape for the lines after it, drawn in a 100 x 100 square:
//   shape NAME LAYER; LAYER; ...
// Blank lines and lines starting with "# " are comments.
class RecipeBook {
public:
    // The picture a line makes; none, with no error, for a comment or a shape.
    ParsedRecipe read(std::string_view line);

private:
    ShapeTable mShapes;
};

}  // namespace pictures
