/*
 * Drives the three capsule upgrades from one table, so the functions hold no case for a single
 * stat. A button index passes through fromIndex, isRefused decides whether the press counts, raise
 * changes the record, and resultText then reads the new value.
 */
#include "home/gacha_upgrade.h"

#include "ball/chara_record.h"
#include "screens/ui_messages.h"

#include <array>

namespace tw::gacha_upgrade {
namespace {

// One upgrade's stat, cap and message ids; the member pointer lets the same code read and write
// any of the three stats.
struct Row {
    const char* name;
    int CharaRecord::* stat;
    int cap;
    int belowCapText;  // "###" = the current value
    int atCapText;
    int resultText;    // "#1#" = name, "#2#" = the value after
    bool refusedAtCap;
};

// Rows must stay in the order of the GachaUpgrade values, since row() uses the value as an
// unchecked index.
constexpr std::array<Row, cChoices> cRows{{
    {"power", &CharaRecord::power, CharaRecord::cPowerMax, 14001, 14011, 14021, true},
    {"skill level", &CharaRecord::skillLevel, CharaRecord::cSkillLevelMax, 14002, 14012, 14022, true},
    {"level", &CharaRecord::level, CharaRecord::cLevelMax, 14003, 14013, 14023, false},
}};

const Row& row(GachaUpgrade upgrade) { return cRows[static_cast<std::size_t>(upgrade)]; }

}  // namespace

const char* statName(GachaUpgrade upgrade) { return row(upgrade).name; }

int value(GachaUpgrade upgrade, const CharaRecord& record) { return record.*row(upgrade).stat; }

bool atCap(GachaUpgrade upgrade, const CharaRecord& record) { return value(upgrade, record) >= row(upgrade).cap; }

bool isRefused(GachaUpgrade upgrade, const CharaRecord& record) {
    return row(upgrade).refusedAtCap && atCap(upgrade, record);
}

std::string buttonText(GachaUpgrade upgrade, const CharaRecord& record) {
    const Row& r = row(upgrade);
    if (atCap(upgrade, record)) return UIMessages::get(r.atCapText);
    return UIMessages::format(r.belowCapText, std::to_string(value(upgrade, record)));
}

int raise(GachaUpgrade upgrade, CharaRecord& record) {
    int& stat = record.*row(upgrade).stat;
    // A level already at its cap is accepted by isRefused and comes back unchanged from here.
    if (stat < row(upgrade).cap) ++stat;
    return stat;
}

// Reads the record as it stands, so call it after raise.
std::string resultText(GachaUpgrade upgrade, const std::string& name, const CharaRecord& record) {
    return UIMessages::format(row(upgrade).resultText, name, std::to_string(value(upgrade, record)));
}

std::optional<GachaUpgrade> fromIndex(int index) {
    if (index < 0 || index >= cChoices) return std::nullopt;
    return static_cast<GachaUpgrade>(index);
}

}  // namespace tw::gacha_upgrade
