#pragma once

#include "engine/base/math_types.h"
#include "engine/render/mesh.h"

#include <string>
#include <vector>

namespace figures {

// One simple mesh of a model, placed in the model's own units: for a
// character the ball's radius is 1, its centre the origin and its face
// towards -z; a decoration sits on such a ball.
struct FigurePart {
    std::string name;
    engine::MeshShape shape = engine::MeshShape::Sphere;
    engine::Vector3 position{0.0f};
    engine::Vector3 scale{1.0f};
    engine::Vector3 rotation{0.0f};  // degrees, as scene files take them
    std::string color;               // "#RRGGBB"
};

using Figure = std::vector<FigurePart>;

}  // namespace figures
