#pragma once

#include "engine/render/frame.h"
#include "tools/pictures/layer.h"

#include <optional>
#include <string>
#include <string_view>

namespace pictures {

// One picture described on one line, the file name first:
//   NAME.png flat W H #RRGGBB[AA]
//   NAME.png halves W H #LEFT #RIGHT          left and right halves
//   NAME.png circle W H #INSIDE #OUTSIDE      a disc filling the picture
//   NAME.png draw W H LAYER; LAYER; ...       shapes painted in order (see layer.h)
//   NAME.png lut N [matrix m00 m01 m02 m10 m11 m12 m20 m21 m22] [saturation S] [posterize LEVELS]
// A lut is N tiles of N x N in a row (red across a tile, green up, blue by
// tile); its steps apply in the order written, to colours 0..1, each result
// clamped. With no step it is neutral.
struct PictureRecipe {
    std::string fileName;
    engine::Frame picture;
};

struct ParsedRecipe {
    std::optional<PictureRecipe> recipe;
    std::string error;
};

ParsedRecipe parsePictureRecipe(std::string_view line, const ShapeTable& shapes = {});

}  // namespace pictures
