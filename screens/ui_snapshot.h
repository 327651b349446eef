#pragma once

#include "ball/decor_id.h"
#include "ball/rumblet_id.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "screens/object_holder.h"
#include "screens/snapshot_filter.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class ColorGradingEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

class Rumblet;
class TouchInput;
class UIButtonEX;
class UIControllerElement;
class UIElement;
class World;

// The snapshot (photo) screen on "SnapshotObj", kept across scenes: the
// members posed where the ball stands under a camera of its own, which
// orbits, pans and zooms while the game is paused, and a colour filter that
// later grades the game view too. The 2D UI drives it: invoke, update once
// a frame while it answers true, then finish.
class UISnapshot : public engine::Component {
public:
    static constexpr float cPanScale = 0.005f;
    static constexpr float cPanDamping = 0.97f;
    static constexpr float cOrbitScale = 0.1f;
    static constexpr float cOrbitDamping = 0.92f;
    static constexpr float cZoomMin = -20.0f;
    static constexpr float cZoomMax = -2.0f;
    static constexpr float cZoomSpeed = 3.0f;  // units a second at full travel
    static constexpr float cZoomBarRange = 30.0f;
    static constexpr float cDefaultYaw = 0.0f;
    static constexpr float cDefaultPitch = 8.0f;
    static constexpr float cPitchLimit = 70.0f;
    static constexpr float cTouchAreaHalf = 400.0f;
    static constexpr std::uint32_t cPhotoRumbletMask = 1u << 15;
    static constexpr int cPhotoRumbletLayer = 15;
    static constexpr int cMemberNum = 5;
    static constexpr int cPanelButtonNum = 4;

    static void describe(engine::FieldRegistrar<UISnapshot>& r);

    UISnapshot();
    ~UISnapshot() override;

    void invoke(World& world);
    // False in the frame Back was pressed. The HUD calls it; the frame hook
    // of the same name stays as every component has it.
    bool update(World& world);
    void finish(World& world);

    PhotoFilter getCurrentFilter() const { return mFilter; }
    void setCurrentFilter(PhotoFilter filter) { mFilter = filter; }
    // Null for a filter without a texture.
    engine::TextureHandle getCurrentFilterLUT() const;
    bool isShooting() const { return mIsShooting; }

    std::vector<engine::TextureHandle> FilterCollection;  // by PhotoFilter value

protected:
    using engine::Component::update;
    void awake() override;
    void start() override;

private:
    void resetView(World& world);
    void showMember(int memberIndex, World& world, bool isFirst);
    void adjustFilter();
    void updateCamera();
    void closePanel();
    // True, with its sound, when Back was pressed.
    bool closeOnBack(World& world);
    void pick(const Rumblet& ball);
    void placeModelButtons(const TouchInput& input);
    void dragModel(engine::Vector2 delta);
    engine::Sequence seq_Shot(engine::Ref<World> world);

    std::optional<ObjectHolder> mUIRoot;
    engine::Ref<UIButtonEX> mShotButton;
    engine::Ref<UIButtonEX> mCharaButton;
    engine::Ref<UIButtonEX> mFilterButton;
    engine::Ref<UIButtonEX> mResetButton;
    engine::Ref<UIButtonEX> mBackButton;
    engine::Ref<UIButtonEX> mZoomButton;
    engine::Ref<engine::SceneObject> mZoomBar;
    std::unique_ptr<UIControllerElement> mCharaAdd;
    std::array<engine::Ref<UIButtonEX>, cPanelButtonNum> mCharaButtons;
    std::array<std::unique_ptr<UIElement>, cPanelButtonNum> mCharaIcons;
    std::array<int, cPanelButtonNum> mCharaMembers{};
    bool mIsCharaSelect = false;
    std::optional<ObjectHolder> mCameraBase;
    engine::Ref<engine::SceneObject> mCameraTransform;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Canvas> mCanvasBG;
    std::unique_ptr<UIControllerElement> mFilterName;
    engine::Ref<engine::SceneObject> mFlash;
    engine::Ref<engine::ColorGradingEffect> mColorEffect;
    PhotoFilter mFilter = PhotoFilter::None;
    std::optional<ObjectHolder> mRumbletsBase;
    std::array<RumbletID, cMemberNum> mCharaIDs{};
    std::array<engine::Ref<engine::SceneObject>, cMemberNum> mCharaModels;
    std::array<DecorID, cMemberNum> mDecorIDs{};
    std::array<engine::Ref<engine::SceneObject>, cMemberNum> mDecorModels;
    engine::Ref<UIButtonEX> mRotateButton;
    engine::Ref<UIButtonEX> mMoveButton;
    // A model a rebuild destroyed reads as none.
    engine::Ref<engine::SceneObject> mTarget;
    int mTouchMode = 0;  // 0 camera, 1 turn the pick, 2 move it
    engine::Vector2 mPanSpeed{0.0f};    // world units a frame
    engine::Vector2 mOrbitSpeed{0.0f};  // degrees a frame
    float mZoom = -5.0f;
    float mYaw = 0.0f;
    float mPitch = cDefaultPitch;
    bool mIsShooting = false;
    engine::Vector3 mCameraOffset{0.0f, 1.5f, -5.0f};
};

}  // namespace tw
