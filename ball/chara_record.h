#pragma once

#include "ball/ball_size.h"
#include "ball/family_id.h"
#include "ball/rumblet_id.h"
#include "ball/shot_angle.h"
#include "ball/skill_id.h"

#include <array>

namespace tw {

// One character: the fixed values of the data table and the growth values
// that change with play. Master, owned, member and ball records are separate
// copies; the copy constructor copies all twelve fields.
class CharaRecord {
public:
    static constexpr int cPowerMax = 20;
    static constexpr int cLevelMax = 20;
    static constexpr int cSkillLevelMax = 3;
    static constexpr int cExpMax = 10000;

    // World units, indexed by BallSize.
    static constexpr std::array<float, 3> radiusBySize{0.5f, 0.7f, 0.9f};

    RumbletID id = RumbletID::Invalid;
    FamilyID family = FamilyID::Invalid;
    BallSize size = BallSize::Small;
    ShotAngle angle = ShotAngle::Zero;
    int initialPower = 1;
    int extraParam = 1;  // carried and saved; nothing reads it
    SkillID skill = SkillID::Invalid;
    int level = 1;
    int exp = 0;  // within the current level
    int power = 1;
    int skillLevel = 1;
    int prevExp = 0;  // exp before the last stage's gain; never saved

    friend bool operator==(const CharaRecord&, const CharaRecord&) = default;

    // A size outside Small..Big is logged and read as Small.
    static float getRadius(BallSize size);
    // Small's radius over this size's: how much smaller the model is drawn.
    static float getInnerScale(BallSize size);

    bool isMaxed() const;

    // Pulls the growth and table-index fields back into their ranges (a
    // damaged or hand-edited save); true when anything changed.
    bool clampToRanges();
};

}  // namespace tw
