#pragma once

#include "ball/decor_id.h"
#include "ball/rumblet_id.h"
#include "tools/figures/figure_part.h"

#include <string>

namespace figures {

// The template files of a bundle. A character's is its whole ball: the
// ball's logic, input and body, a see-through shell ("Ball") of the
// ball's radius and the figure inside it ("Figure"), both at that radius.
std::string characterTemplate(tw::RumbletID id, float radius, const Figure& figure);
std::string decorationTemplate(tw::DecorID decor, const Figure& figure);
// A large picture: the sprite named after the character.
std::string pictureSprite(const std::string& image, int side);

// The pictures' file names, as the sprite tables name them.
std::string iconFile(std::string_view name);     // "Icon_Gao.png"
std::string pictureFile(std::string_view name);  // "Picture_Gao.png"

}  // namespace figures
