#pragma once

#include "engine/render/frame.h"

namespace engine {

// Colour lookup tables: N tiles of N x N in a row, red across a tile, green
// up it, blue by tile.

// N for a table of N^2 x N pixels (N >= 2), else 0.
int lookupTableSize(const Frame& table);

// Every pixel through the table, interpolated between its entries, then
// mixed back with the original by blend (1 leaves the picture as it was).
// The table must have a size (lookupTableSize > 0).
void gradeFrame(Frame& frame, const Frame& table, float blend);

}  // namespace engine
