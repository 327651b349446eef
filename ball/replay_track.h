#pragma once

#include "ball/decor_id.h"
#include "ball/pose_keyframe.h"
#include "ball/rumblet_id.h"
#include "ball/skill_id.h"
#include "engine/base/math_types.h"

#include <vector>

namespace tw {

// One recorded shot: who was shot, wearing what, aimed how and how hard.
// Playback reads the character, decoration, rotation, power, skill and the
// first keyframe's time; the rest is what a recorder would keep.
struct ReplayTrack {
    RumbletID rumbletID = RumbletID::Invalid;
    DecorID decorID = DecorID::Invalid;
    engine::Vector3 position{0.0f};
    float power = 0.0f;
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float time = 0.0f;
    SkillID skill = SkillID::NoSkill;
    std::vector<PoseKeyframe> keyframes;
};

}  // namespace tw
