#include "stage/sequence_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tw {

void SequenceData::addPatronage(std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{mReservedInt1} + amount;
    mReservedInt1 = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace tw
