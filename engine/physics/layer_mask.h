#pragma once

#include <cstdint>

namespace engine {

// One bit per layer 0..31, as queries take it.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr bool isValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }

}  // namespace engine
