#pragma once

#include <cstdint>
#include <string>

namespace tw {

// One reward the score board shows after it closes.
struct ScoreBoardEntry {
    std::string Message;
    std::int32_t Amount = 0;
    bool IsStardust = false;  // else moondust
};

}  // namespace tw
