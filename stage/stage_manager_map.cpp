// The map while a change of scene runs: drag, pinch, the route blink, the
// start-stage pick and the download gauge.
#include "stage/stage_manager.h"

#include "core/game_utility_math.h"
#include "core/touch_input.h"
#include "core/transform_utility.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "ui/ui_stage_route.h"

#include <cmath>

namespace tw {
namespace {

constexpr float cDragThreshold = 100.0f;  // squared reference units
constexpr float cPinchUnits = 160.0f;     // reference units of pinch per unit of zoom
constexpr float cViewSize = 1136.0f;      // map units around the view's centre that can be picked
constexpr float cHomeRadius = 200.0f;
constexpr float cIconRadius = 90.0f;
constexpr float cPickedScale = 1.1f;
constexpr int cLastPickable = 1009;
constexpr int cSelectPrompt = 43;
constexpr int cDownloadMessage = 49;

}  // namespace

// Polls input and moves the map only while a change of scene runs: seq_enterScene sets mIsLoading
// and endTransition clears it. The input is refreshed first because dragAndZoom and
// updateSelection read this frame's touch state, and the sequences that wait on mInput depend on
// it too.
void StageManager::update() {
    if (!mIsLoading) return;
    mInput->updateInput();
    dragAndZoom();
    if (UIStageRoute* blinking = mBlinkRoute.get()) {
        // The fraction of the current second picks the look: at 12.3 s the remainder 0.3 gives the
        // lit sprites, at 12.7 s the plain ones.
        const bool lit = std::fmod(engine::Time::time(), 1.0f) < 0.5f;
        if (lit) {
            blinking->setSprites(spRouteHL, spRouteOSHL);
        } else {
            blinking->setSprites(spRouteN, spRouteOS);
        }
    }
    if (mIsSelecting) updateSelection();
}

// While the finger is down the velocity is its movement this frame; after the release the last
// velocity is scaled by cMapDamping frame by frame. It is added per frame, not per second.
void StageManager::dragAndZoom() {
    const TouchInput& input = *mInput;
    if (input.isPressing()) {
        const engine::Vector2 fromPress = input.getDeltaFromTouchBased();
        // The squared length saves a root: the press becomes a drag beyond 10 units. The flag then
        // stays set until the next seq_enterScene, and seq_ShowStageEnter stops moving the map
        // along with the marker once it sees it.
        if (!mIsDragged && glm::dot(fromPress, fromPress) > cDragThreshold) mIsDragged = true;
        mMapVelocity = engine::Vector3(input.getDeltaPositionBased(), 0.0f);
    } else {
        mMapVelocity *= cMapDamping;
    }
    if (input.isSecondTouch()) {
        const float distance = glm::distance(input.get2ndPosition(), input.getPressPosition());
        // A negative mPinchDistance means no pinch was under way, so the first frame with two
        // fingers just records their distance; otherwise the zoom would jump. Fingers going from
        // 200 to 280 apart at a screen ratio of 1 add 80 / 160 = 0.5.
        if (mPinchDistance >= 0.0f) mMapZoom += (distance - mPinchDistance) * input.getScreenRatio() / cPinchUnits;
        mPinchDistance = distance;
    } else {
        mPinchDistance = -1.0f;
    }
    mMapZoom = std::clamp(mMapZoom, cZoomMin, cZoomMax);
    mMapPos += mMapVelocity;
    mMapPos.x = std::clamp(mMapPos.x, cMapMinX, cMapMaxX);
    mMapPos.y = std::clamp(mMapPos.y, cMapMinY, cMapMaxY);
    if (engine::SceneObject* map = mMapRoot.get()) {
        map->transform().setLocalScale(engine::Vector3(mMapZoom));
        // The position is scaled with the map so that the map point in the middle of the view
        // stays there while the zoom changes: (100, 0) at zoom 2 places the map at (200, 0).
        map->transform().setLocalPosition(mMapPos * mMapZoom);
    }
}

// mSelectedStage is what this shares with seq_SelectStartStage: -1 means nothing is picked, and a
// press counts only then. A release puts the icon back to its normal size but leaves the pick for
// the sequence to confirm, unless the touch was a flick.
void StageManager::updateSelection() {
    const TouchInput& input = *mInput;
    if (input.isPressed() && mSelectedStage < 0) {
        // Icon positions are in unscaled map units, so the touch is brought down to them: 300 from
        // the centre at zoom 2 is 150 on the map.
        const engine::Vector2 touch = input.getCenteredBased(input.getPressPositionBased()) / mMapZoom;
        const engine::Vector3 offset = TransformUtility::addOffset(mMapPos, 0.0f, -25.0f, 0.0f);
        pickAt(touch, engine::Vector2(offset));
    } else if (input.isReleased() && mSelectedStage >= 0) {
        // Home is stage 9999 but has its icon in slot 0.
        if (UIElement* picked = icon(mSelectedStage == cHomeStage ? 0 : mSelectedStage)) picked->setScale(1.0f);
        if (input.isFlicked()) mSelectedStage = -1;
    } else if (TouchInput::IsBackKey()) {
        mSelectedStage = cHomeStage;
        playSE(SoundEffect::Click);
    }
}

// Runs only on the frame a touch begins.
void StageManager::pickAt(engine::Vector2 touch, engine::Vector2 offset) {
    // The map point in the middle of the view is -mMapPos, so this rectangle is in the icons' own
    // coordinates.
    const engine::UiRect view = GameUtility::getCenteredRect(-engine::Vector2(mMapPos), {cViewSize, cViewSize});
    if (UIElement* home = icon(0); home && GameUtility::isInCircle(home->getAnchoredPos() + offset, cHomeRadius, touch)) {
        markPick(cHomeStage, 0);
    }
    for (int s = 1; s <= cLastPickable; ++s) {
        const UIElement* candidate = icon(s);
        // Unflagged stages cannot be picked. Where two flagged icons lie under the touch, the
        // lower number wins, as the loop returns at the first hit.
        if (!candidate || !(*mFlaggedStages)[std::size_t(s)]) continue;
        const engine::Vector2 at = candidate->getAnchoredPos();
        // The view is tested with the bare icon position, the circle with the offset added,
        // because the touch is measured from the view's centre and not from the map's origin.
        if (!view.contains(at) || !GameUtility::isInCircle(at + offset, cIconRadius, touch)) continue;
        markPick(s, s);
        return;
    }
}

// The slot must hold an icon, as it is used unchecked; pickAt has found it before calling. Stage
// and slot differ for home alone, 9999 and 0.
void StageManager::markPick(int stage, int slot) {
    mSelectedStage = stage;
    icon(slot)->setScale(cPickedScale);
    playSE(SoundEffect::Click);
}

// False means that no stage carries a flag and there is nothing to choose; the current route and
// the highlights have been reset by then all the same. The flagged icons are lit after the reset,
// which would otherwise paint them closed again.
bool StageManager::beginSelection() {
    resetCurrentRoute();
    resetAllHighlight();
    bool anyFlag = false;
    for (int s = 0; s <= cLastPickable && !anyFlag; ++s) anyFlag = (*mFlaggedStages)[std::size_t(s)];
    if (!anyFlag) return false;
    highlightRestartRoute();
    // Stays set after the choice: seq_enterScene reads it later to leave out the tap to start, and
    // clears it at the next change of scene.
    mIsSelecting = true;
    mSelectedStage = -1;
    mSelectStartStage->setActive(true);
    mSelectStartStage->setText(UIMessages::getText(cSelectPrompt));
    engine::Log::info("[StageManager] pick a start stage");
    return true;
}

// Called every frame by seq_loadFromBundle while the bundle is on its way. The caption is set just
// when the gauge first appears, the numbers on every call.
void StageManager::showDownloadProgress(float progress, std::int32_t totalKB) {
    if (!mSelectStartStage->isActive()) mSelectStartStage->setActive(true);
    if (!mGauge->isActive()) {
        mGauge->setActive(true);
        mSelectStartStage->setText(UIMessages::getText(cDownloadMessage) + "\n ");
    }
    // Rounded up, so a download that has begun does not show 0KB: a progress of 0.2505 of 1000 KB
    // reads 251KB/1000KB.
    const std::string text =
        engine::format("{0}KB/{1}KB", static_cast<int>(std::ceil(float(totalKB) * progress)), totalKB);
    // Logged as it changes, not every frame the download waits.
    const engine::TextLabel* label = mGauge->getText();
    if (!label || label->text() != text) engine::Log::info("[StageManager] gauge " + text);
    mGauge->setText(text);
    if (mGauge->mChild) mGauge->mChild->setWidth(progress * cGaugeWidth);
}

// The caption shares its label with the start-stage prompt, so both go. With the gauge inactive,
// the next download sets its caption afresh.
void StageManager::hideDownloadProgress() {
    mGauge->setActive(false);
    mSelectStartStage->setActive(false);
}

}  // namespace tw
