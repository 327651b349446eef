#pragma once

#include "ball/shot_path_segment.h"
#include "engine/base/math_types.h"
#include "engine/physics/layer_mask.h"

#include <vector>

namespace tw {

// The predicted path of an aimed shot, from sphere casts against the ground
// and walls: at most four contact pieces and the last piece.
struct ShotPathSetup {
    engine::Vector3 position{0.0f};     // the ball
    engine::Vector3 direction{0.0f};    // horizontal, unit
    float power = 0.0f;                 // launch speed at full charge
    float elevation = 0.0f;             // radians
    float radius = 0.5f;
    engine::LayerMask mask = 0;
};

namespace ShotPath {

constexpr int cMaxSteps = 10;
constexpr float cPathLength = 10.0f;

// Clears `out` and fills it; the vector keeps its storage between aims.
void build(const ShotPathSetup& setup, std::vector<ShotPathSegment>& out);

// The point and arrow rotation at distance t along the path. `from` and
// `segment` carry over between calls along one row of arrows.
struct Sample {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
Sample sample(const std::vector<ShotPathSegment>& path, const ShotPathSetup& setup, float t, engine::Vector3& from,
              int& segment);

}  // namespace ShotPath
}  // namespace tw
