#pragma once

#include "ball/rumblet_id.h"

#include <string>

namespace figures {

// How a character's eyes look; only one family makes faces.
enum class Face { Plain, Smile, Scared, Zany, Angry };

// A variant's colours: its fur or skin, the lighter or contrasting parts
// (muzzle, belly, inner ears, mane) and the small hard ones (nose, beak,
// horns).
struct Palette {
    std::string body;
    std::string accent;
    std::string detail;
    Face face = Face::Plain;
};

Palette paletteOf(tw::RumbletID id);

}  // namespace figures
