/*
 * Runs a table of decorations through MemberDecoration::applyTo, each on a new member, and
 * compares power, skill level and skill afterwards. Members start with Bomb, so a decoration that
 * replaces the skill shows up.
 */
#include "stage/member_decoration.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(MemberDecorationTest, EachDecorationChangesItsValue) {
    struct Case {
        DecorID decoration;
        int power, skillLevel;
        int wantPower, wantSkillLevel;
        SkillID wantSkill;
    };
    // Paired rows show the limits: Hat_Crown adds 1 to power up to 20, Hat_Silkhat adds 1 to the
    // skill level up to 3, and Hat_Sunvisor takes 1 from power but stops at 1. Hat_FlowerClown
    // sets power to 3, whether it was 17 or 1. The last three rows expect no change.
    const Case cases[] = {
        {DecorID::Hat_Crown, 19, 1, 20, 1, SkillID::Bomb},
        {DecorID::Hat_Crown, 20, 1, 20, 1, SkillID::Bomb},
        {DecorID::Hat_Silkhat, 5, 2, 5, 3, SkillID::Bomb},
        {DecorID::Hat_Silkhat, 5, 3, 5, 3, SkillID::Bomb},
        {DecorID::Hat_Straw, 5, 1, 5, 1, SkillID::Dash},
        {DecorID::AngelWing, 5, 1, 5, 1, SkillID::Glide},
        {DecorID::EvilWing, 5, 1, 5, 1, SkillID::Glider},
        {DecorID::Hat_Sunvisor, 2, 1, 1, 1, SkillID::Bomb},
        {DecorID::Hat_Sunvisor, 1, 1, 1, 1, SkillID::Bomb},
        {DecorID::Hat_FlowerClown, 17, 1, 3, 1, SkillID::Bomb},
        {DecorID::Hat_FlowerClown, 1, 1, 3, 1, SkillID::Bomb},
        {DecorID::Hat_Santa, 5, 1, 5, 1, SkillID::Bomb},
        {DecorID::Hat_Academy, 5, 1, 5, 1, SkillID::Bomb},
        {DecorID::Invalid, 5, 1, 5, 1, SkillID::Bomb},
    };
    for (const Case& c : cases) {
        CharaRecord member;
        member.skill = SkillID::Bomb;
        member.power = c.power;
        member.skillLevel = c.skillLevel;
        MemberDecoration::applyTo(c.decoration, member);
        EXPECT_EQ(member.power, c.wantPower) << enumName(c.decoration);
        EXPECT_EQ(member.skillLevel, c.wantSkillLevel) << enumName(c.decoration);
        EXPECT_EQ(member.skill, c.wantSkill) << enumName(c.decoration);
    }
}

}  // namespace
}  // namespace tw
