/*
 * Tests and applies one drink on a record. Ask isRefused before apply, because apply steps the
 * level with no range check of its own.
 */
#include "home/drink_rules.h"

#include "ball/chara_record.h"
#include "engine/base/format.h"

#include <algorithm>

namespace tw {

bool DrinkRules::isRefused(DrinkKind kind, const CharaRecord& record) {
    switch (kind) {
        case DrinkKind::Power: return record.power >= CharaRecord::cPowerMax;
        case DrinkKind::Skill: return record.skillLevel >= CharaRecord::cSkillLevelMax;
        case DrinkKind::SkillDown: return record.skillLevel <= 1;
    }
    // Reached only by a value outside the three kinds, which counts as refused.
    return true;
}

int DrinkRules::apply(DrinkKind kind, CharaRecord& record) {
    switch (kind) {
        case DrinkKind::Power: return ++record.power;
        case DrinkKind::Skill: return ++record.skillLevel;
        case DrinkKind::SkillDown: return --record.skillLevel;
    }
    return 0;
}

// A count of 120 reads "x99" and -3 reads "x0".
std::string DrinkRules::label(std::int32_t count) { return engine::format("x{0}", std::clamp(count, 0, 99)); }

}  // namespace tw
