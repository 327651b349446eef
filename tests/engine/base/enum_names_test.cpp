/*
 * Checks the enums that TW_ENUM builds from a member list, with their values, their order and the
 * lookup between value and name in both directions. The enums sit in another namespace or in none,
 * while the lookups are called from engine, so the macro has to work wherever it is used.
 */
#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace game_side {

// A member without a number follows the one before it by one: Snow is 0 after -1, Jump02 is 11 and
// Max 12.
#define SOUND_EFFECT_MEMBERS(X) X(Invalid, -1) X(Snow) X(Cannon) X(Jump01, 10) X(Jump02) X(Max)
TW_ENUM(SoundEffect, int, SOUND_EFFECT_MEMBERS)

#define TINY_MEMBERS(X) X(Only)
TW_ENUM(Tiny, unsigned char, TINY_MEMBERS)

// An alias shares its value; the value reads back as the first name.
#define ALIASED_MEMBERS(X) X(First) X(Second) X(Last, 1)
TW_ENUM(Aliased, short, ALIASED_MEMBERS)

}  // namespace game_side

#define GLOBAL_MEMBERS(X) X(North) X(South)
TW_ENUM(GlobalDirection, int, GLOBAL_MEMBERS)

namespace engine {
namespace {

using game_side::SoundEffect;

TEST(EnumNames, ValuesNamesAndOrderComeFromOneList) {
    EXPECT_EQ(static_cast<int>(SoundEffect::Invalid), -1);
    EXPECT_EQ(static_cast<int>(SoundEffect::Snow), 0);
    EXPECT_EQ(static_cast<int>(SoundEffect::Jump02), 11);
    EXPECT_EQ(static_cast<int>(SoundEffect::Max), 12);
    // Six counts every listed member, Invalid and Max included, and is not the highest value.
    static_assert(enumCount<SoundEffect>() == 6);
    const auto& values = enumValues<SoundEffect>();
    EXPECT_EQ(std::vector<SoundEffect>(values.begin(), values.end()),
              (std::vector<SoundEffect>{SoundEffect::Invalid, SoundEffect::Snow, SoundEffect::Cannon,
                                        SoundEffect::Jump01, SoundEffect::Jump02, SoundEffect::Max}));
}

TEST(EnumNames, EveryMemberRoundTrips) {
    const char* names[] = {"Invalid", "Snow", "Cannon", "Jump01", "Jump02", "Max"};
    const auto& values = enumValues<SoundEffect>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(enumName(values[i]), names[i]);
        EXPECT_EQ(enumFromName<SoundEffect>(names[i]), values[i]) << names[i];
    }
    EXPECT_EQ(enumName(game_side::Tiny::Only), "Only");
    EXPECT_EQ(enumFromName<GlobalDirection>("South"), GlobalDirection::South);
    // Compiles only if the name lookup works in a constant expression.
    static_assert(enumName(SoundEffect::Jump01) == "Jump01");
}

TEST(EnumNames, UnknownNamesAndValuesReadEmpty) {
    // Names must match exactly, including case and spaces. The text 10 is refused although Jump01
    // has that value.
    for (const char* name : {"snow", "SNOW", "Snow ", "", "Jump03", "10"}) {
        EXPECT_EQ(enumFromName<SoundEffect>(name), std::nullopt) << '"' << name << '"';
    }
    // 5 lies in the gap between Cannon at 1 and Jump01 at 10, so it has no name.
    EXPECT_EQ(enumName(static_cast<SoundEffect>(5)), "");
    EXPECT_EQ(enumName(game_side::Aliased::Last), "Second");
    // Both alias names can be read, and both give the value 1.
    EXPECT_EQ(enumFromName<game_side::Aliased>("Last"), game_side::Aliased::Second);
}

}  // namespace
}  // namespace engine
