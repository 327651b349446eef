#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"
#include "screens/object_holder.h"
#include "screens/ui_element.h"

#include <array>
#include <memory>

namespace engine {
class Projector;
class RectTransform;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace tw {

class Rumblet;

// The control and skill markers around the ball on "UIRootCH": the pull
// display in its ground or drag style, the forecast arrows, the aiming
// plane, the skill markers, the edge markers that point at an off-screen
// star or event object, and the blob shadow. It keeps no game state: its
// callers say where things go. The root stands at the world origin,
// unrotated, since "Canvas" and the fire circle take world positions as
// local ones.
class UIManagerCH : public engine::Component {
public:
    static constexpr int cArrowNum = 20;
    static constexpr int cPullChainNum = 6;
    static constexpr int cPlaneLayer = 12;
    static constexpr int cBallLayer = 8;
    static constexpr float cFireCircleSeconds = 3.0f;  // game time

    // What one forecast arrow shows, read back for checks.
    struct Arrow {
        bool visible = false;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static void describe(engine::FieldRegistrar<UIManagerCH>& r);

    UIManagerCH();
    ~UIManagerCH() override;

    const engine::Template* pfRumbletPlane = nullptr;
    const engine::Template* pfForecastArrow = nullptr;
    const engine::Template* pfBlobShadow = nullptr;

    // True once the plane and the arrows exist.
    bool isInitiated() const { return static_cast<bool>(mRumbletPlane); }

    void setPullingVisible(bool visible, bool groundStyle);
    bool isPullingVisible() const;
    void setPullingPos(engine::Vector3 from, engine::Vector3 to, float radius);
    // Reference units from the screen centre: the current finger first, then
    // where it went down, which the circle marks.
    void setPullCircle(engine::Vector2 current, engine::Vector2 press, float angle);

    // An index outside 0..19 does nothing.
    void setArrow(int index, engine::Vector3 position, engine::Quaternion rotation);
    void clearArrows();
    Arrow getArrow(int index) const;

    // The aiming plane: a static collider on layer 12 under the ball, which
    // the ball itself passes through.
    void showRumbletPlane(engine::Vector3 position);
    void hideRumbletPlane();
    engine::SceneObject* getRumbletPlane() const { return mRumbletPlane.get(); }

    void setShadowSize(float size);
    float getShadowSize() const;
    void updateBlobShadow(engine::Vector3 position);
    engine::Vector3 getShadowPos() const;

    // The arrow stands one unit beyond `distance` ahead; a newer call keeps
    // it for its own full time.
    void showSkillArrow(engine::Vector3 position, engine::Quaternion rotation, float distance, float seconds);
    void setWingVisible(bool visible, const Rumblet& ball);
    void updateWingPos(const Rumblet& ball);
    void showSkillParachute(engine::Vector3 position, engine::Quaternion rotation);
    void hideSkillParachute();
    // Follows the ball for 3 s of game time; a newer call restarts it.
    void showSkillFireCircle(Rumblet& ball, float radius);

    // A skill marker as its object shows it, for the ball's callers to check;
    // size is the wing's scale or the fire circle's radius.
    struct SkillMarker {
        bool visible = false;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float size = 0.0f;
    };
    SkillMarker getWing() const;
    SkillMarker getParachute() const;
    SkillMarker getSkillArrow() const;
    SkillMarker getFireCircle() const;

    // UI units from the screen centre, negated by the caller when behind the
    // camera. On the reference screen (border included) the marker hides.
    void updateStarTarget(float x, float y);
    void updateEventObjTarget(float x, float y);
    // The last point given, whatever the marker shows.
    engine::Vector2 getStarTarget() const { return mStarPoint; }
    void hideSkillUI();
    void hideStarTarget();
    void hideEventObjTarget();

protected:
    void awake() override;
    void start() override;

private:
    void showStarTarget();
    void showEventObjTarget();
    void hideSkillArrow();
    void placeEdgeMarker(UIElement& marker, engine::Vector2 p);
    // Looked up by name again once ours is gone; null, with one log line,
    // when there is none.
    engine::SceneObject* canvasPull();
    void bindCanvasPull();
    engine::Sequence seq_FollowFireCircle(engine::Ref<Rumblet> ball);
    static SkillMarker markerOf(const ObjectHolder& holder, float size);

    std::unique_ptr<ObjectHolder> mCanvas;
    std::unique_ptr<ObjectHolder> mWing;
    std::unique_ptr<ObjectHolder> mSkillArrow;
    std::unique_ptr<ObjectHolder> mParachute;
    std::unique_ptr<ObjectHolder> mFireCircle;
    engine::Ref<engine::SceneObject> mFireA;
    engine::Ref<engine::SceneObject> mFireB;
    std::unique_ptr<UIElement> mPulling;
    engine::Ref<engine::SceneObject> mCanvasPull;
    engine::Ref<engine::RectTransform> mPullCircle;
    engine::Ref<engine::RectTransform> mPullArrow;
    std::array<engine::Ref<engine::RectTransform>, cPullChainNum> mPullChains;
    std::unique_ptr<ObjectHolder> mCanvas4Skill;
    std::unique_ptr<UIElement> mStarTarget;
    std::unique_ptr<UIElement> mEventObjTarget;
    engine::Ref<engine::SceneObject> mRumbletPlane;
    std::array<std::unique_ptr<ObjectHolder>, cArrowNum> mForecastArrows;
    engine::Ref<engine::SceneObject> mShadow;
    engine::Ref<engine::Projector> mShadowProjector;
    engine::SequenceHandle mSkillArrowTimer;
    engine::SequenceHandle mFireCircleFollow;
    engine::Vector2 mStarPoint{0.0f};
    bool mWarnedNoCanvasPull = false;
};

}  // namespace tw
