/*
 * Switches an object on and off around two groups of tweens gathered in awake(), which must run
 * first because it sets mObject. invoke() and finish() act on opposite states of
 * activeInHierarchy(), while done() skips the timed wait. The handle kept by finish() lets the
 * other two cancel a pending hide.
 */
#include "ui/ui_visible_controller.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace tw {

void UIVisibleController::invoke() {
    if (mObject->activeInHierarchy()) return;
    // A wait still pending from an earlier exit would hide the object again after it is shown.
    stopFinishSequence();
    mObject->setActive(true);
    for (const engine::Ref<UITween>& tween : mInvokeTweens) {
        if (tween) tween->resetAndPlay();
    }
}

void UIVisibleController::finish() {
    if (!mObject->activeInHierarchy()) return;
    mFinishSequence = startSequence(finishAndHide(), "finishAndHide");
}

void UIVisibleController::done() {
    stopFinishSequence();
    for (const engine::Ref<UITween>& tween : mFinishTweens) {
        if (tween) tween->done(false);
    }
    mObject->setActive(false);
}

bool UIVisibleController::isNearFinish() const { return mObject->activeInHierarchy(); }

void UIVisibleController::awake() {
    mObject = &sceneObject();
    for (UITween* tween : mObject->getComponents<UITween>()) {
        // The two tests are independent, so a tween joins both lists when the IDs are equal.
        if (tween->TaskID == InvokeTaskID) mInvokeTweens.emplace_back(tween);
        if (tween->TaskID == FinishTaskID) {
            mFinishTweens.emplace_back(tween);
            // The longest exit tween sets the wait: durations of 0.2 and 0.5 give 0.5, and no exit
            // tweens leave 0.
            if (tween->Duration > mFinishDuration) mFinishDuration = tween->Duration;
        }
    }
}

void UIVisibleController::start() { mObject->setActive(false); }

// Hiding the object stops every sequence on it, a second exit's included.
engine::Sequence UIVisibleController::finishAndHide() {
    for (const engine::Ref<UITween>& tween : mFinishTweens) {
        if (tween) tween->resetAndPlay();
    }
    co_await engine::wait::seconds(mFinishDuration);
    mObject->setActive(false);
}

void UIVisibleController::stopFinishSequence() {
    if (!mFinishSequence.isDone()) stopSequence(mFinishSequence);
}

void UIVisibleController::describe(engine::FieldRegistrar<UIVisibleController>& r) {
    r.field("InvokeTaskID", &UIVisibleController::InvokeTaskID)
        .field("FinishTaskID", &UIVisibleController::FinishTaskID);
}

}  // namespace tw
