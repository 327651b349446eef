#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <array>

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace tw {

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

    const engine::Template* pfRumbletPlane = nullptr;

protected:
    void awake() override;

private:
    std::array<Arrow, cArrowCount> mArrows{};
    engine::Ref<engine::SceneObject> mPlane;
    bool mInitiated = false;
    bool mPullingVisible = false;
    float mShadowSize = 0.0f;
    engine::Vector3 mShadowPos{0.0f};
    engine::Vector2 mStarTarget{0.0f};
    engine::Vector2 mEventObjTarget{0.0f};
};

}  // namespace tw
