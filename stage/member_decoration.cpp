/*
 * Changes at most one field of the member per call. Steps stop at the limits, while the skill
 * cases and the clown hat replace the old value, so the order of several calls can matter.
 */
#include "stage/member_decoration.h"

namespace tw {

void MemberDecoration::applyTo(DecorID decoration, CharaRecord& member) {
    switch (decoration) {
    case DecorID::Hat_Crown:
        if (member.power < CharaRecord::cPowerMax) ++member.power;
        break;
    case DecorID::Hat_Silkhat:
        if (member.skillLevel < CharaRecord::cSkillLevelMax) ++member.skillLevel;
        break;
    case DecorID::Hat_Straw: member.skill = SkillID::Dash; break;
    case DecorID::AngelWing: member.skill = SkillID::Glide; break;
    case DecorID::EvilWing: member.skill = SkillID::Glider; break;
    case DecorID::Hat_Sunvisor:
        // Power 2 drops to 1, and 1 stays.
        if (member.power > 1) --member.power;
        break;
    case DecorID::Hat_FlowerClown: member.power = 3; break;
    default: break;
    }
}

}  // namespace tw
