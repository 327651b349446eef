#pragma once

#include <optional>
#include <string>

namespace tw {

class CharaRecord;

// The three raises an owned character can take from the capsule, in button
// order. Power and skill refuse a choice at their cap; the level is always
// taken and simply stays at its cap.
enum class GachaUpgrade { Power = 0, SkillLevel = 1, Level = 2 };

namespace gacha_upgrade {

inline constexpr int cChoices = 3;

const char* statName(GachaUpgrade upgrade);
int value(GachaUpgrade upgrade, const CharaRecord& record);
bool atCap(GachaUpgrade upgrade, const CharaRecord& record);
// A press on a capped power or skill button only beeps.
bool isRefused(GachaUpgrade upgrade, const CharaRecord& record);
// The button's sub text: the current value below the cap, a plain note at it.
std::string buttonText(GachaUpgrade upgrade, const CharaRecord& record);
// Raises the stat by one within its cap and returns its value after.
int raise(GachaUpgrade upgrade, CharaRecord& record);
// The typed result, with the name and the value after the raise.
std::string resultText(GachaUpgrade upgrade, const std::string& name, const CharaRecord& record);
// A button index 0..2 as an upgrade; none outside.
std::optional<GachaUpgrade> fromIndex(int index);

}  // namespace gacha_upgrade
}  // namespace tw
