#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tw {

class CharaRecord;

enum class DrinkKind { Power, Skill, SkillDown };

// A drink raises the power or skill level of a character's owned record by
// one, or lowers the skill level; it is refused at the end of the range.
class DrinkRules {
public:
    // A character over several drinks gets the first of these.
    static constexpr std::array<DrinkKind, 3> cOrder{DrinkKind::Power, DrinkKind::Skill, DrinkKind::SkillDown};

    static bool isRefused(DrinkKind kind, const CharaRecord& record);
    // Changes the record and gives the new level.
    static int apply(DrinkKind kind, CharaRecord& record);
    // The message telling of the drink: "#1#" the name, "#2#" the level.
    static int messageId(DrinkKind kind) { return kind == DrinkKind::Power ? 14021 : 14022; }
    // The button's label, the count capped at 99.
    static std::string label(std::int32_t count);
};

}  // namespace tw
