#pragma once

#include "ball/family_id.h"
#include "tools/figures/figure_part.h"
#include "tools/figures/variant_palettes.h"

namespace figures {

// A character's figure: its family's shape in its variant's colours. Every
// variant of a family has the same parts in the same places, so they share
// one outline and differ in colour (and, in one family, in face).
Figure familyFigure(tw::FamilyID family, const Palette& palette);

}  // namespace figures
