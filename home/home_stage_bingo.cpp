#include "home/home_stage.h"

#include <array>

namespace tw {

std::int32_t HomeStage::GetBingoClearedStageID(std::int32_t level) {
    // Rows: levels below 10, 10 to 19, 20 and above; columns: the level mod 3.
    constexpr std::array<std::array<std::int32_t, 3>, 3> cStages{{{40, 13, 22}, {17, 25, 34}, {58, 71, 105}}};
    const std::size_t row = level < 10 ? 0 : level < 20 ? 1 : 2;
    // A negative level is never saved; it reads as level 0.
    const std::size_t column = level < 0 ? 0 : std::size_t(level % 3);
    return cStages[row][column];
}

}  // namespace tw
