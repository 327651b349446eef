#pragma once

#include "ball/rumblet_id.h"
#include "ball/skill_id.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

#include <vector>

namespace app {

// Stands in for the player's choice of rider in the skills demo: each time
// the ball rests it swaps in the next character (its skill by the demo's
// level, or another skill where one is given), tops the stamina up and
// shoots along the next heading; the script's taps and holds use the
// skills. After the last shot it plays the first shots back as a replay.
class SkillDemo : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<SkillDemo>& r);

    std::vector<tw::RumbletID> mCharacters;
    std::vector<tw::SkillID> mSkills;  // Invalid: the character's own
    std::vector<int> mLevels;
    std::vector<float> mYaws;          // degrees
    float mPower = 0.5f;               // charge of every shot
    float mRestPause = 0.5f;           // seconds at rest before the next shot
    int mReplayTracks = 2;             // shots played back at the end

protected:
    void start() override;

private:
    engine::Sequence seq_Play();
};

}  // namespace app
