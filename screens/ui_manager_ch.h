#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

#include <array>

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace tw {

class Rumblet;

// The character-space UI on "UIRootCH": aim arrows, the aiming plane, the
// pull display, the blob shadow and the goal and present markers around the
// ball. The hub makes it and hands it out. It keeps what it was last told so
// the ball's callers can be checked; drawing comes with its own issue.
class UIManagerCH : public engine::Component {
public:
    static constexpr int cArrowCount = 10;
    static constexpr int cPlaneLayer = 12;
    static constexpr int cBallLayer = 8;

    struct Arrow {
        bool visible = false;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // A skill marker as last placed; size is the wing's scale or the fire
    // circle's radius.
    struct SkillMarker {
        bool visible = false;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float size = 0.0f;
    };

    static void describe(engine::FieldRegistrar<UIManagerCH>& r);

    bool isInitiated() const { return mInitiated; }
    void setArrow(int index, engine::Vector3 position, engine::Quaternion rotation);
    void clearArrows();
    const Arrow& getArrow(int index) const { return mArrows[std::size_t(index)]; }

    // The aiming plane: a static collider on layer 12 under the ball, which
    // the ball itself passes through.
    void showRumbletPlane(engine::Vector3 position);
    void hideRumbletPlane();
    engine::SceneObject* getRumbletPlane() const { return mPlane.get(); }

    void setPullingPos(engine::Vector3 ball, engine::Vector3 point, float radius);
    // The current finger first, then where the pull began.
    void setPullCircle(engine::Vector2 current, engine::Vector2 start, float angle);
    void setPullingVisible(bool visible, bool pointStyle);
    bool isPullingVisible() const { return mPullingVisible; }

    void setShadowSize(float size) { mShadowSize = size; }
    float getShadowSize() const { return mShadowSize; }
    void updateBlobShadow(engine::Vector3 position) { mShadowPos = position; }
    engine::Vector3 getShadowPos() const { return mShadowPos; }
    void updateStarTarget(float x, float y) { mStarTarget = engine::Vector2(x, y); }
    void updateEventObjTarget(float x, float y) { mEventObjTarget = engine::Vector2(x, y); }
    engine::Vector2 getStarTarget() const { return mStarTarget; }
    void hideSkillUI() {}

    // Skill markers. The wing is scaled to the ball's radius, also when
    // hidden; the skill arrow stands radius + 1 ahead of position and hides
    // after the seconds; the fire circle follows the ball for 3 seconds or
    // until the ball is gone.
    void setWingVisible(bool visible, const Rumblet& ball);
    void updateWingPos(const Rumblet& ball);
    void showSkillParachute(engine::Vector3 position, engine::Quaternion rotation);
    void hideSkillParachute() { mParachute.visible = false; }
    void showSkillArrow(engine::Vector3 position, engine::Quaternion rotation, float radius, float seconds);
    void showSkillFireCircle(Rumblet& ball, float radius);
    const SkillMarker& getWing() const { return mWing; }
    const SkillMarker& getParachute() const { return mParachute; }
    const SkillMarker& getSkillArrow() const { return mSkillArrow; }
    const SkillMarker& getFireCircle() const { return mFireCircle; }

    const engine::Template* pfRumbletPlane = nullptr;

protected:
    void awake() override;

private:
    engine::Sequence seq_FollowFireCircle(engine::Ref<Rumblet> ball);

    std::array<Arrow, cArrowCount> mArrows{};
    SkillMarker mWing;
    SkillMarker mParachute;
    SkillMarker mSkillArrow;
    SkillMarker mFireCircle;
    engine::Ref<engine::SceneObject> mPlane;
    bool mInitiated = false;
    bool mPullingVisible = false;
    float mShadowSize = 0.0f;
    engine::Vector3 mShadowPos{0.0f};
    engine::Vector2 mStarTarget{0.0f};
    engine::Vector2 mEventObjTarget{0.0f};
};

}  // namespace tw
