#pragma once

#include "stage/score_data.h"

#include <cstdint>

namespace tw {

// The save image's check value. It covers only the progress bits and the
// growth of the first cCharaNum owned slots; every other field can change
// without touching it. Changing a constant invalidates every existing save.
class DataHash {
public:
    static constexpr int cCharaNum = 66;

    static std::int32_t of(const ScoreData& record);
};

}  // namespace tw
