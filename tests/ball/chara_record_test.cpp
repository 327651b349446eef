/*
 * Pins down the character record: its defaults, copying, the test for being maxed, the radius per
 * ball size and the clamping of fields. The last test fixes the numbers and names of the
 * identifier lists the record and its neighbours use. Most tests walk a table of cases, so a new
 * rule usually means a new row. Sizes outside the list are tried on purpose, because clamping and
 * radius lookup both have to cope with them.
 */
#include "ball/chara_record.h"

#include "ball/decor_id.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(CharaRecord, DefaultsAreThoseOfAnUnfilledRecord) {
    const CharaRecord record;
    EXPECT_EQ(record.id, RumbletID::Invalid);
    EXPECT_EQ(record.family, FamilyID::Invalid);
    EXPECT_EQ(record.size, BallSize::Small);
    EXPECT_EQ(record.angle, ShotAngle::Zero);
    EXPECT_EQ(record.skill, SkillID::Invalid);  // not NoSkill
    // Power, level and skillLevel start at 1, the lowest value clampToRanges leaves alone.
    EXPECT_EQ(record.initialPower, 1);
    EXPECT_EQ(record.extraParam, 1);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.power, 1);
    EXPECT_EQ(record.skillLevel, 1);
    EXPECT_EQ(record.exp, 0);
    EXPECT_EQ(record.prevExp, 0);
}

TEST(CharaRecord, CopyCarriesEveryFieldAndStaysApart) {
    CharaRecord source;
    // Three fields are moved off their defaults, so a copy that left them at their defaults would
    // not compare equal.
    source.id = RumbletID::Usa;
    source.level = 7;
    source.prevExp = 300;
    CharaRecord copy(source);
    EXPECT_EQ(copy, source);
    copy.level = 8;
    copy.exp = 50;
    EXPECT_EQ(source.level, 7);
    EXPECT_EQ(source.exp, 0);
}

TEST(CharaRecord, IsMaxedOnlyWhenAllThreeAreAtTheTop) {
    struct Case {
        int power, level, skillLevel;
        bool maxed;
    };
    // The middle three rows each lower one value by one from the top. The last row shows that
    // values beyond the top still count as maxed, so the test is "at least" and not "equal".
    const Case cases[] = {
        {20, 20, 3, true}, {20, 20, 2, false}, {19, 20, 3, false}, {20, 19, 3, false}, {25, 21, 4, true},
    };
    for (const Case& c : cases) {
        CharaRecord record;
        record.power = c.power;
        record.level = c.level;
        record.skillLevel = c.skillLevel;
        EXPECT_EQ(record.isMaxed(), c.maxed) << c.power << " " << c.level << " " << c.skillLevel;
    }
}

TEST(CharaRecord, RadiusAndInnerScaleBySize) {
    struct Case {
        BallSize size;
        float radius, innerScale;
    };
    const Case cases[] = {
        {BallSize::Small, 0.5f, 1.0f},
        {BallSize::Medium, 0.7f, 0.5f / 0.7f},
        {BallSize::Big, 0.9f, 0.5f / 0.9f},  // small over big, not big over small
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.size));
        EXPECT_EQ(CharaRecord::getRadius(c.size), c.radius);
        // Exact comparison works because the table makes the same float division; the check after
        // the loop compares with a rounded literal and so allows a tolerance.
        EXPECT_EQ(CharaRecord::getInnerScale(c.size), c.innerScale);
    }
    EXPECT_FLOAT_EQ(CharaRecord::getInnerScale(BallSize::Medium), 0.7142857f);
}

TEST(CharaRecord, SizeWithoutRadiusIsLoggedAndReadAsSmall) {
    engine::LogCapture log;
    // 7 is past Big and -1 is before Small; both fall back to Small's radius 0.5, which makes the
    // inner scale 0.5 / 0.5 = 1.
    EXPECT_EQ(CharaRecord::getRadius(static_cast<BallSize>(7)), 0.5f);
    EXPECT_EQ(CharaRecord::getInnerScale(static_cast<BallSize>(-1)), 1.0f);
    // One warning for each of the two calls, so the inner scale reports an unknown size once and
    // not twice.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("[CharaRecord] ball size 7 has no radius"));
}

TEST(CharaRecord, ClampPullsFieldsIntoTheirRanges) {
    struct Case {
        const char* label;
        int power, level, skillLevel, exp, size, angle;
        int wantPower, wantLevel, wantSkillLevel, wantExp, wantSize, wantAngle;
        bool changed;
    };
    // Each row has six inputs, then the six wanted results in the same order. The first row sits
    // on limits and must report no change; the last shows that one field out of range is enough to
    // report one. For "above", exp 10000 becomes 9999, size 3 becomes 2 and angle 4 becomes 3. The
    // extremes would expose a clamp that does arithmetic on the value before comparing it.
    const Case cases[] = {
        {"in range", 20, 1, 3, 9999, 2, 3, 20, 1, 3, 9999, 2, 3, false},
        {"above", 21, 99, 4, 10000, 3, 4, 20, 20, 3, 9999, 2, 3, true},
        {"below", 0, -5, 0, -1, -1, -2, 1, 1, 1, 0, 0, 0, true},
        {"extremes", INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 1, 20, 1, 9999, 2, 0, true},
        {"only exp", 20, 1, 3, 2147483000, 2, 3, 20, 1, 3, 9999, 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CharaRecord record;
        record.power = c.power;
        record.level = c.level;
        record.skillLevel = c.skillLevel;
        // The cast lets a row hold a size or angle that has no name, as a raw stored number could.
        record.size = static_cast<BallSize>(c.size);
        record.angle = static_cast<ShotAngle>(c.angle);
        record.exp = c.exp;
        EXPECT_EQ(record.clampToRanges(), c.changed);
        EXPECT_EQ(record.power, c.wantPower);
        EXPECT_EQ(record.level, c.wantLevel);
        EXPECT_EQ(record.skillLevel, c.wantSkillLevel);
        EXPECT_EQ(static_cast<int>(record.size), c.wantSize);
        EXPECT_EQ(static_cast<int>(record.angle), c.wantAngle);
        EXPECT_EQ(record.exp, c.wantExp);
    }
}

// The values are stored in save images and names are data-table keys, so a
// name dropped from a list would silently shift every later value.
TEST(CharaIdentifiers, ValuesAndKeysOfTheEnumerations) {
    EXPECT_EQ(engine::enumCount<RumbletID>(), 105u);  // Invalid, 102 characters, Max, Random
    EXPECT_EQ(static_cast<int>(RumbletID::Pip), 0);
    EXPECT_EQ(static_cast<int>(RumbletID::Hiyoko), 55);
    EXPECT_EQ(static_cast<int>(RumbletID::Mee_CM), 79);
    EXPECT_EQ(static_cast<int>(RumbletID::Hato_White), 101);
    EXPECT_EQ(static_cast<int>(RumbletID::Max), 102);
    // Lies far from Max, so the values have a gap and the count of names is not the highest value
    // plus one.
    EXPECT_EQ(static_cast<int>(RumbletID::Random), 999);
    EXPECT_EQ(engine::enumFromName<RumbletID>("Kero_Buriki"), RumbletID(36));

    // Families 0 to 28 make 29, and Invalid and Max bring the count to 31.
    EXPECT_EQ(engine::enumCount<FamilyID>(), 31u);
    EXPECT_EQ(static_cast<int>(FamilyID::Hiyo), 15);
    EXPECT_EQ(static_cast<int>(FamilyID::Hyou), 28);
    EXPECT_EQ(static_cast<int>(FamilyID::Max), 29);

    // 48 skills from 1000 to 1047, plus Invalid, NoSkill and Max.
    EXPECT_EQ(engine::enumCount<SkillID>(), 51u);
    EXPECT_EQ(static_cast<int>(SkillID::Dash), 1000);
    EXPECT_EQ(static_cast<int>(SkillID::Glide), 1012);
    EXPECT_EQ(static_cast<int>(SkillID::BigMouse), 1047);
    EXPECT_EQ(static_cast<int>(SkillID::NoSkill), 1999);
    EXPECT_EQ(static_cast<int>(SkillID::Max), 2000);

    EXPECT_EQ(static_cast<int>(DecorID::AngelWing), 12);
    EXPECT_EQ(static_cast<int>(DecorID::Hat_FlowerClown), 16);
    EXPECT_EQ(static_cast<int>(DecorID::Max), 17);
    EXPECT_EQ(enumName(DecorID::Hat_HW01), "Hat_HW01");

    EXPECT_EQ(static_cast<int>(BallSize::Big), 2);
    EXPECT_EQ(static_cast<int>(ShotAngle::High), 3);
}

}  // namespace
}  // namespace tw
