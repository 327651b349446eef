#pragma once

#include <cstdint>
#include <string>

namespace tw {

class SequenceData;

// The counters a purchase can change, to say what it changed.
struct ProgressSnapshot {
    std::int32_t stardust = 0;
    std::int32_t moondust = 0;
    std::int32_t moondustSP = 0;
    std::int32_t pumpkins = 0;  // event item 0
    std::int32_t powerDrinks = 0;
    std::int32_t skillDrinks = 0;
    std::int32_t skillDownDrinks = 0;
    std::int32_t retryBells = 0;
    std::int32_t patronage = 0;
    std::int32_t eventStamina = 0;
    std::uint64_t shopFlags = 0;
    std::uint64_t decorations = 0;
    std::int32_t owned = 0;

    static ProgressSnapshot take(const SequenceData& data);
    // "power drinks +1, shop flags +0x8"; "nothing" when equal.
    std::string changesSince(const ProgressSnapshot& before) const;

    friend bool operator==(const ProgressSnapshot&, const ProgressSnapshot&) = default;
};

}  // namespace tw
