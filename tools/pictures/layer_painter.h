#pragma once

#include "engine/render/frame.h"
#include "tools/pictures/layer.h"

#include <vector>

namespace pictures {

// The layers painted in order, the first lowest, onto a transparent
// W x H picture; edges are smoothed over one pixel.
engine::Frame paintLayers(int width, int height, const std::vector<Layer>& layers);

}  // namespace pictures
