#pragma once

#include "bosses/boss_hawk_rules.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/object_holder.h"

#include <optional>

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace tw {

class Rumblet;
class SequenceData;
class TobichiliKun;
class World;

// The hawk boss of stage 75, on "BossHawk" beside its TobichiliKun and
// collider. Its intro holds the ball for the hint or a tap; then once a
// frame it follows the ball's phase (BossHawkRules decides, this moves the
// object), and the ball reaching its perch beats it: the camera swings
// round it for a second, it flies off, joins the members and the run ends.
// A missing scene object is logged once and only what needs it is skipped.
class BossHawk : public engine::Component {
public:
    // Called by the defeat hint.
    void enableEventCamera2();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    static constexpr float cDefeatSwing = 1.0f;  // seconds of game time

    void perch();
    void defeat(Rumblet& ball);
    engine::Sequence seq_Intro();
    engine::Sequence seq_Defeat();
    // The intro's wait conditions: false while there is no ball.
    bool isRumbletIdle() const;
    bool isScreenPressed() const;
    bool isHintClosed() const;
    Rumblet* ball() const;
    SequenceData& progress() const;

    engine::Ref<World> mWorld;
    std::optional<ObjectHolder> mDangerCircle;
    engine::Ref<TobichiliKun> mTobichiliKun;
    engine::Ref<engine::SceneObject> mDefeatEffect;
    engine::Ref<engine::SceneObject> mEventCamera;
    engine::Ref<engine::SceneObject> mEventCamera2;
    engine::Ref<engine::Collider> mCollider;
    std::optional<BossHawkRules> mRules;  // made at creation, from where the hawk stands
    bool mIntroStarted = false;
};

}  // namespace tw
