/*
 * Picks the keeper's greeting and hint from saved progress bits, compares app versions and times
 * the hourly draw. The greeting only says that a hint is due; hintToGive then tells which one.
 */
#include "home/buddy_shop_rules.h"

#include "core/game_utility_math.h"
#include "core/game_utility_text.h"
#include "engine/base/rounding.h"
#include "stage/sequence_data.h"

#include <array>
#include <cmath>

namespace tw::BuddyShopRules {
namespace {

constexpr bool inScoutPresets(int preset) { return preset >= 100 && preset <= 200; }

}  // namespace

Greeting greeting(const SequenceData& data, int scoutPreset, bool goToScout, bool newerVersion) {
    if (inScoutPresets(scoutPreset) || goToScout) return Greeting::Scout;
    if (data.isProgress(cTreePlanted) && !data.isProgress(cRated)) return Greeting::Rating;
    if (newerVersion) return Greeting::UpdateNotice;
    if (!data.isProgress(cGiftGiven)) return Greeting::Gift;
    return GameUtility::rollPercent(cHintPercent) ? Greeting::Hint : Greeting::None;
}

int hintToGive(const SequenceData& data) {
    // The menu opened, a friend asked for, a snapshot taken, the last hint said.
    static constexpr std::array<std::uint64_t, 4> cHintDone{0x1000000, 0x100000, 0x2000000, cLastHintGiven};
    // The position in the table is the hint's number, so the order of the bits is also the order
    // of the hints.
    for (int hint = 0; hint < int(cHintDone.size()); ++hint) {
        if (!data.isProgress(cHintDone[std::size_t(hint)])) return hint;
    }
    return -1;
}

std::int32_t versionNumber(std::string_view versionText) {
    // "1.25" gives 125. Rounding absorbs the small error of a decimal held as a float, which
    // truncation could turn into one less.
    return engine::roundHalfEvenToInt(GameUtility::parseFloat(versionText) * 100.0f);
}

bool isOlderThan(std::string_view versionText, std::int32_t latestVersion) {
    return versionNumber(versionText) < latestVersion;
}

bool isHourlyReady(double elapsed) { return elapsed >= cHourlyPause; }

int minutesLeft(double elapsed) {
    const float left = static_cast<float>(cHourlyPause - elapsed) / 60.0f;
    // 3500 seconds elapsed leaves 100, or 1.67 minutes, shown as 2. The result is not held at
    // zero: 4000 elapsed gives -6.
    return engine::saturatingToInt(std::ceil(static_cast<double>(left)));
}

}  // namespace tw::BuddyShopRules
