/*
 * Copies a player's counters into a plain value and words the difference between two such copies
 * as one line of text. The two helpers append to a shared string, adding nothing for an unchanged
 * value and a comma only when text is already there, so an entry can be added or moved freely.
 */
#include "screens/scout/progress_snapshot.h"

#include "engine/base/format.h"
#include "stage/sequence_data.h"

#include <array>
#include <charconv>

namespace tw {
namespace {

void count(std::string& out, const char* name, std::int64_t before, std::int64_t after) {
    if (before == after) return;
    // A loss carries its own minus sign: 5 to 3 prints -2, while 3 to 5 prints +2. The 64-bit
    // parameters keep the difference of two 32-bit counters from overflowing.
    out += engine::format("{0}{1} {2}{3}", out.empty() ? "" : ", ", name, after > before ? "+" : "", after - before);
}

void bits(std::string& out, const char* name, std::uint64_t before, std::uint64_t after) {
    if (before == after) return;
    std::array<char, 17> hex{};
    // Shows newly set bits only, so 0x1 to 0x9 gives +0x8. Sixteen digits hold any 64-bit value.
    const auto end = std::to_chars(hex.data(), hex.data() + 16, after & ~before, 16).ptr;
    out += std::string(out.empty() ? "" : ", ") + name + " +0x" + std::string(hex.data(), end);
}

}  // namespace

ProgressSnapshot ProgressSnapshot::take(const SequenceData& d) {
    // Designated initialisers must follow the order of the fields' declaration. A new counter also
    // needs a line in changesSince, while the defaulted operator== includes it by itself.
    return {.stardust = d.getMoney(),
            .moondust = d.mMoondust,
            .moondustSP = d.getMoondustSP(),
            .pumpkins = d.getEventItemDirect(0),
            .powerDrinks = d.getPowerDrink(),
            .skillDrinks = d.getSkillDrink(),
            .skillDownDrinks = d.getSkillDownDrink(),
            .retryBells = d.getRetryBell(),
            .patronage = d.getPatronage(),
            .eventStamina = d.getEventStamina(),
            .shopFlags = d.mShopFlags,
            .decorations = d.mDecorFlags,
            .owned = d.countOwned()};
}

std::string ProgressSnapshot::changesSince(const ProgressSnapshot& b) const {
    std::string out;
    count(out, "stardust", b.stardust, stardust);
    count(out, "moondust", b.moondust, moondust);
    count(out, "SP moondust", b.moondustSP, moondustSP);
    count(out, "pumpkins", b.pumpkins, pumpkins);
    count(out, "power drinks", b.powerDrinks, powerDrinks);
    count(out, "skill drinks", b.skillDrinks, skillDrinks);
    count(out, "skill-down drinks", b.skillDownDrinks, skillDownDrinks);
    count(out, "retry bells", b.retryBells, retryBells);
    count(out, "patronage", b.patronage, patronage);
    count(out, "event stamina", b.eventStamina, eventStamina);
    bits(out, "shop flags", b.shopFlags, shopFlags);
    bits(out, "decorations", b.decorations, decorations);
    count(out, "characters owned", b.owned, owned);
    return out.empty() ? "nothing" : out;
}

}  // namespace tw
