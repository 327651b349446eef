// One frame of the open snapshot screen: its buttons, the zoom, the model
// gestures and the camera's orbit and pan.
#include "screens/ui_snapshot.h"

#include "ball/rumblet.h"
#include "core/game_utility_math.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "screens/snapshot_utility.h"
#include "screens/ui_controller_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_utility.h"

#include <algorithm>

namespace tw {
namespace {

// Scales a drag into world units: a drag of 50 reference units moves the model 0.5 units.
constexpr float cModelMoveScale = 0.01f;  // world units per reference unit
constexpr float cPickReach = 100.0f;
// Both offsets share one y and mirror each other in x, so the two model buttons stand apart on
// either side of the picked model.
constexpr engine::Vector2 cRotateOffset{-100.0f, -100.0f};
constexpr engine::Vector2 cMoveOffset{100.0f, -100.0f};
constexpr std::uint64_t cFilterPack1 = 1;
constexpr std::uint64_t cFilterPack2 = 2;
constexpr std::uint64_t cFilterPack4 = 4;

// An empty reference reads as not pressed, so a button missing from the layout simply does nothing
// and callers need no null test of their own.
bool pressed(const engine::Ref<UIButtonEX>& button) { return button && button->isPressed(); }
void clearPress(const engine::Ref<UIButtonEX>& button) {
    if (button) button->disablePress();
}

}  // namespace

// Returns false when the screen is to close and true to keep it open. The order of the steps
// matters: a shot or Back ends the frame early, and the touch mode is settled before a drag is
// handed to the model or the camera.
bool UISnapshot::update(World& world) {
    // Without its layout there is no Back: closing beats a paused game for ever.
    if (!mUIRoot || !mUIRoot->getTransform()) return false;
    // seq_Shot holds this flag through its guard, so until the shot ends no button, Back included,
    // is read.
    if (mIsShooting) return true;
    Rumblet* ball = world.getRumblet();
    TouchInput* input = ball ? ball->getInput() : nullptr;
    if (!input) {
        // Without the ball's touches only the buttons work.
        if (closeOnBack(world)) return false;
        updateCamera();
        return true;
    }
    const bool inCameraArea = GameUtility::isInRange(input->getCenteredBased(input->getPressPositionBased()).y,
                                                     -cTouchAreaHalf, cTouchAreaHalf);

    // This runs before the button that opens the panel is read, so the press that opens it is not
    // taken in the same frame as a press outside it. A press adds at most one member.
    if (mIsCharaSelect && input->isPressed()) {
        bool added = false;
        for (int j = 0; j < cPanelButtonNum && !added; ++j) {
            if (!pressed(mCharaButtons[std::size_t(j)])) continue;
            clearPress(mCharaButtons[std::size_t(j)]);
            world.playSE(SoundEffect::Select);
            showMember(mCharaMembers[std::size_t(j)], world, false);
            added = true;
        }
        // The press hit none of the member buttons, so it counts as a press beside the panel.
        if (!added) closePanel();
    }

    if (pressed(mShotButton)) {
        clearPress(mShotButton);
        (void)startSequence(seq_Shot(&world), "seq_Shot");
        // The shot hides the layout now; nothing else may close the screen under it.
        return true;
    }
    if (pressed(mCharaButton)) {
        mCharaAdd->play(0, false);
        mIsCharaSelect = true;
    }

    if (pressed(mZoomButton)) {
        const engine::SceneObject* bar = mZoomBar.get();
        const float barX = bar ? bar->transform().position().x : 0.0f;
        // The bar's x is taken from the middle of the screen and scaled to UI units, so it can be
        // compared with the converted press position. With a bar at 800, a half width of 540 and a
        // ratio of 0.5, the centre is 130.
        const float centre = (barX - static_cast<float>(input->getSWHalf())) * input->getScreenRatio();
        const float k = std::clamp(input->screen2UIPos(input->getPressPosition()).x - centre, -cZoomBarRange,
                                   cZoomBarRange);
        mZoomButton->setPosX(k);
        // The knob sets a speed, not a zoom value: at the end of the bar the zoom changes by
        // cZoomSpeed per real second, halfway along by half of that. Unscaled time is needed
        // because scaled time would stand still in the paused game.
        mZoom = std::clamp(mZoom + k / cZoomBarRange * cZoomSpeed * engine::Time::unscaledDeltaTime(), cZoomMin,
                           cZoomMax);
        if (engine::SceneObject* camera = mCameraTransform.get()) UIUtility::setLocalZ(camera->transform(), mZoom);
    } else if (UIButtonEX* knob = mZoomButton.get()) {
        // On release the knob springs back to the middle while mZoom keeps its value, so the view
        // stays at the zoom reached.
        knob->setPosX(0.0f);
    }

    if (closeOnBack(world)) return false;

    // Reset and filter exclude each other within a frame; if both are pressed, reset wins and the
    // filter press is not cleared here.
    if (pressed(mResetButton)) {
        clearPress(mResetButton);
        mFilter = PhotoFilter::None;
        resetView(world);
        if (mIsCharaSelect) closePanel();
        world.playSE(SoundEffect::Select);
    } else if (pressed(mFilterButton)) {
        clearPress(mFilterButton);
        const SequenceData* data = world.getSequenceData();
        // The three shop flags decide where the filter cycle ends. Without sequence data they all
        // count as unset.
        const PhotoFilter last = data ? lastPhotoFilter(data->isShopFlag(cFilterPack1), data->isShopFlag(cFilterPack2),
                                                        data->isShopFlag(cFilterPack4))
                                      : lastPhotoFilter(false, false, false);
        mFilter = nextPhotoFilter(mFilter, last);
        adjustFilter();
        world.playSE(SoundEffect::Select);
    }

    // The button test also catches buttons still shown after the touch mode has already gone back
    // to 0.
    if (!mTarget && (mTouchMode != 0 || (mRotateButton && mRotateButton->isActive()))) {
        // The pick went with a rebuilt model.
        mTouchMode = 0;
        if (UIButtonEX* b = mRotateButton.get()) b->setActive(false);
        if (UIButtonEX* b = mMoveButton.get()) b->setActive(false);
    }
    // Mode 1 turns the picked model and mode 2 moves it, as dragModel reads them. The mode
    // outlasts the press on the button and falls back to 0 only when the touch ends or the target
    // is lost.
    if (pressed(mRotateButton)) {
        mTouchMode = 1;
    } else if (pressed(mMoveButton)) {
        mTouchMode = 2;
    }
    bool cameraGesture = false;
    if (input->isPressing()) {
        if (mTouchMode != 0 && mTarget) dragModel(input->getDeltaPositionBased());
        // A touch that began on a model button has a mode other than 0 by now, so it neither moves
        // the camera nor picks again.
        cameraGesture = inCameraArea && mTouchMode == 0;
    } else {
        mTouchMode = 0;
    }

    if (input->isPressing() && cameraGesture) {
        if (input->isPressed()) pick(*ball);
        const engine::Vector2 d = input->getDeltaPositionBased();
        // Two fingers pan and one finger orbits; both signs of the pan are reversed, but only the
        // y of the orbit.
        if (input->isSecondTouch()) {
            mPanSpeed = {-d.x * cPanScale, -d.y * cPanScale};
        } else {
            mOrbitSpeed = {d.x * cOrbitScale, -d.y * cOrbitScale};
        }
    } else {
        // Without a camera gesture the speeds are scaled down at each update rather than set to
        // zero, so the motion fades out.
        mPanSpeed *= cPanDamping;
        mOrbitSpeed *= cOrbitDamping;
    }

    // Placed after the pick and the drag, so the buttons use the model picked in this frame and
    // its new position.
    placeModelButtons(*input);
    updateCamera();
    return true;
}

// Only plays the sound and folds the member panel back; the caller closes the screen by returning
// false from update.
bool UISnapshot::closeOnBack(World& world) {
    if (!pressed(mBackButton)) return false;
    clearPress(mBackButton);
    world.playSE(SoundEffect::Cancel);
    mCharaAdd->playReverse(0);
    return true;
}

// The drag is read along the axes of the camera's base, then turned into the model's own space, so
// the model follows the finger whichever way it faces.
void UISnapshot::dragModel(engine::Vector2 delta) {
    engine::SceneObject* target = mTarget.get();
    const engine::Transform* pivot = mCameraBase->getTransform();
    if (!target || !pivot) return;
    engine::Transform& model = target->transform();
    if (mTouchMode == 2) {
        const engine::Vector3 world = pivot->transformDirection({delta.x * cModelMoveScale, delta.y * cModelMoveScale, 0.0f});
        model.translate(model.inverseTransformDirection(world), engine::Space::Self);
    } else {
        // The axis lies across the drag: a sideways drag turns the model about the base's y axis,
        // an up or down drag about its x axis. A delta of (10, 0) gives (0, -10, 0).
        const engine::Vector3 world = pivot->transformDirection({delta.y, -delta.x, 0.0f});
        // Multiplying on the right applies the turn in the model's own frame, which is why the
        // axis is converted to that frame first.
        model.setLocalRotation(model.localRotation() * engine::euler(model.inverseTransformDirection(world)));
    }
}

void UISnapshot::pick(const Rumblet& ball) {
    const engine::Camera* camera = mCamera.get();
    const TouchInput* input = ball.getInput();
    if (!camera || !input) return;
    const engine::Vector2 at = input->getPressPosition();
    const engine::Camera::Ray ray = camera->screenPointToRay({at.x, at.y, 0.0f});
    const auto hit = engine::Physics::raycast(ray.origin, ray.direction, cPickReach, cPhotoRumbletMask);
    engine::Transform* picked = hit ? hit->transform() : nullptr;
    // A miss clears the earlier pick and hides both buttons below, so touching empty space
    // deselects the model.
    mTarget = picked ? &picked->sceneObject() : nullptr;
    if (UIButtonEX* b = mRotateButton.get()) b->setActive(picked != nullptr);
    if (UIButtonEX* b = mMoveButton.get()) b->setActive(picked != nullptr);
    if (picked) engine::Log::info("[UISnapshot] picked " + picked->sceneObject().name());
}

void UISnapshot::placeModelButtons(const TouchInput& input) {
    const engine::SceneObject* target = mTarget.get();
    const engine::Camera* camera = mCamera.get();
    if (!target || !camera) return;
    const engine::Vector3 screen = camera->worldToScreenPoint(target->transform().position());
    const engine::Vector2 at = input.screen2UIPos({screen.x, screen.y});
    if (UIButtonEX* b = mRotateButton.get()) b->setPos(SnapshotUtility::offset(at, cRotateOffset.x, cRotateOffset.y));
    if (UIButtonEX* b = mMoveButton.get()) b->setPos(SnapshotUtility::offset(at, cMoveOffset.x, cMoveOffset.y));
}

}  // namespace tw
