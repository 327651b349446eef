#pragma once

#include "engine/base/color.h"

#include <array>
#include <cstdint>

namespace tw {

// The scout window's character status panel. This form holds its first
// colour table, by SkillType: the HUD's skill panel takes its colours here.
class CharaStatusPanel {
public:
    static constexpr std::array<std::array<std::uint8_t, 3>, 4> cSkillTypeRGB{
        {{255, 120, 120}, {255, 156, 211}, {255, 203, 92}, {92, 127, 255}}};
};

}  // namespace tw
