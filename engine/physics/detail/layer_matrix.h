/*
 * Keeps one 32-bit mask per layer, with bit b of row a telling whether layers a and b collide; set
 * writes both mirrored bits, so collides reads just one. Layers must be 0 to 31.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/layer_mask.h"

namespace engine::detail {

// Symmetric 32×32 table of which layers collide in the simulation.
class LayerMatrix {
public:
    LayerMatrix() { mRows.fill(kAllLayers); }

    void set(int a, int b, bool collide) {
        setBit(a, b, collide);
        setBit(b, a, collide);
    }
    bool collides(int a, int b) const { return (mRows[a] & layerBit(b)) != 0; }

private:
    void setBit(int row, int column, bool on) {
        if (on) mRows[row] |= layerBit(column);
        else mRows[row] &= ~layerBit(column);
    }
    std::array<LayerMask, kLayerCount> mRows;
};

}  // namespace engine::detail
