#include "stage/data_hash.h"

namespace tw {
namespace {

// Our own constants, all positive. Sums and products wrap in unsigned types;
// only the shift and the remainder see the signed reading.
constexpr std::uint64_t cProgressFactor = 0x9E3779B97F4A7C15ull;  // P: odd, spreads the flag bits
constexpr std::uint64_t cStartModulus = 2147483629ull;            // M1: prime below 2^31, so h starts non-negative
constexpr std::uint32_t cLevelWeight = 7919;                      // W1
constexpr std::uint32_t cSkillLevelWeight = 104729;               // W2
constexpr std::uint32_t cExpWeight = 31;                          // W3
constexpr std::uint32_t cPowerWeight = 4001;                      // W4
constexpr int cShift = 1;                                         // S: arithmetic, keeps the sign
constexpr std::uint32_t cEmptyFactor = 40503;                     // K
constexpr std::int32_t cEmptyModulus = 1000000007;                // M2: truncating, keeps the sign

std::uint32_t bits(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

std::int32_t DataHash::of(const ScoreData& record) {
    auto h = static_cast<std::int32_t>((record.mProgress * cProgressFactor) % cStartModulus);
    for (int i = 0; i < cCharaNum; ++i) {
        const std::optional<CharaRecord>* slot = record.mOwned ? &(*record.mOwned)[std::size_t(i)] : nullptr;
        if (slot && *slot) {
            const CharaRecord& chara = **slot;
            const std::uint32_t sum = bits(h) + cLevelWeight * bits(chara.level) +
                                      cSkillLevelWeight * bits(chara.skillLevel) + cExpWeight * bits(chara.exp) +
                                      cPowerWeight * bits(chara.power);
            h = static_cast<std::int32_t>(sum) >> cShift;
        } else {
            h = static_cast<std::int32_t>(bits(h) * cEmptyFactor) % cEmptyModulus;
        }
    }
    return h;
}

}  // namespace tw
