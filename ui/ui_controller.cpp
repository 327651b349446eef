/*
 * Steps a cursor, mTaskIndex, through TaskList and plays, rewinds or finishes the tweens whose
 * TaskID equals an entry's Param. awake gathers the tweens, start applies the start-up flags
 * unless the controller has already been driven, and update advances the cursor while mIsPlaying
 * holds. reset, play and done set the cursor, direction and playing flag that updateTasks works
 * from. play and setActive use mObject, so awake must have run before them.
 */
#include "ui/ui_controller.h"

#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "ui/ui_controller_observer.h"

#include <algorithm>

namespace tw {
namespace {

// Shared by all controllers and not owned, so it must be cleared with setObserver(nullptr) before
// the observer is destroyed.
UIControllerObserver* gObserver = nullptr;

void appendTweens(const engine::SceneObject& object, std::vector<engine::Ref<UITween>>& tweens) {
    for (UITween* tween : object.getComponents<UITween>()) tweens.emplace_back(tween);
}

}  // namespace

void UIController::setObserver(UIControllerObserver* observer) { gObserver = observer; }

// The direction is stored before resetTweens, which reads mIsReverse to pick the start states.
// Dropping the deadline keeps a wait of the earlier run from carrying over into the next.
void UIController::reset(bool reverse, bool noReset) {
    mDriven = true;
    mIsReverse = reverse;
    mWaitUntil = -1.0f;
    mTaskIndex = reverse ? count() - 1 : 0;
    mIsPlaying = false;
    if (!noReset) resetTweens();
}

// The cursor and any pending wait are kept, so this resumes after pause; time spent paused does
// not move the deadline. The clamps bring back a cursor that ran off the list: with 3 entries a
// finished forward run leaves 3, and play(true) starts at 2.
void UIController::play(bool reverse) {
    mDriven = true;
    mIsPlaying = true;
    mIsReverse = reverse;
    mObject->setActive(true);
    if (mTaskIndex < 0) mTaskIndex = 0;
    if (reverse && mTaskIndex >= count()) mTaskIndex = count() - 1;
}

void UIController::resetAndPlay(bool reverse) {
    reset(reverse, false);
    play(reverse);
}

// The cursor goes to the last entry in playing order: with 3 entries, 2 forward and 0 in reverse.
// ReverseTask entries are finished in the opposite direction, since that is how they play.
void UIController::done(bool reverse) {
    mDriven = true;
    mIsReverse = reverse;
    mWaitUntil = -1.0f;
    mTaskIndex = reverse ? 0 : count() - 1;
    mIsPlaying = false;
    // In playing order, so the entry that plays last wins.
    auto finish = [this, reverse](const TweenTask& task) {
        if (task.TaskType == TweenTaskType::DoTask) doneTask(task.Param, reverse);
        if (task.TaskType == TweenTaskType::ReverseTask) doneTask(task.Param, !reverse);
    };
    if (reverse) {
        std::for_each(TaskList.rbegin(), TaskList.rend(), finish);
    } else {
        std::for_each(TaskList.begin(), TaskList.end(), finish);
    }
}

void UIController::setActive(bool active) { mObject->setActive(active); }

void UIController::setChildImage(std::string_view path, const engine::Sprite& sprite) {
    engine::Transform* child = mTransform->find(path);
    engine::Image* image = child ? child->sceneObject().getComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->setSprite(sprite);
    image->setEnabled(!sprite.empty());
}

// Counts one forward pass; Loop entries add nothing. A DoTask lasting 0.3 s, a WaitUntil and a
// Wait of 30 give 0.3 + 30 * 0.016667, about 0.8 s.
float UIController::calcTotalTime() const {
    float total = 0.0f;
    for (int i = 0; i < count(); ++i) {
        const TweenTask& task = TaskList[std::size_t(i)];
        if (task.TaskType == TweenTaskType::Wait) total += float(task.Param) * FrameTime;
        if (task.TaskType == TweenTaskType::WaitUntil) total += getTaskDuration(i - 1);
    }
    return total;
}

// Tweens added to these objects later are not driven.
void UIController::awake() {
    mTransform = &transform();
    mObject = &sceneObject();
    appendTweens(*mObject, mTweens);
    // An object listed twice, or the controller's own object listed here, has its tweens stored
    // and called twice.
    for (const engine::Ref<engine::SceneObject>& chained : mUIChain) {
        if (chained) appendTweens(*chained, mTweens);
    }
    mTaskIndex = 0;
}

void UIController::start() {
    // A screen that showed or finished this before its first frame (the
    // object was hidden until then) keeps what it asked for.
    if (mDriven) return;
    reset(false, NoResetOnAwake);
    // Hiding comes before playing because play shows the object: with both flags set it ends up
    // visible.
    if (DisableOnAwake) mObject->setActive(false);
    if (PlayOnAwake) play(false);
}

void UIController::update() { updateTasks(); }

// Play and done entries run back to back within a frame; a wait, loop,
// disable or unlisted entry ends the frame's work. A wait costs two frame
// boundaries: the frame that reaches it sets the deadline, the first frame at
// or past the deadline passes it, and the next entry runs a frame later.
void UIController::updateTasks() {
    const int step = mIsReverse ? -1 : 1;
    while (mIsPlaying) {
        // Past either end the cursor stays put and mIsPlaying stays true until reset, done or
        // pause clears it.
        if (mTaskIndex < 0 || mTaskIndex >= count()) return;
        const TweenTask& task = TaskList[std::size_t(mTaskIndex)];
        // Called before the cursor moves, so the observer gets the index of the entry that is
        // acting.
        const auto notify = [&] {
            if (gObserver) gObserver->taskReached(*this, mTaskIndex, task);
        };
        switch (task.TaskType) {
        case TweenTaskType::DoTask:
        case TweenTaskType::ReverseTask:
            notify();
            // Two reversals cancel out: a ReverseTask in a list running backward plays its tweens
            // forward.
            playTask(task.Param, mIsReverse != (task.TaskType == TweenTaskType::ReverseTask));
            mTaskIndex += step;
            break;
        case TweenTaskType::DoneTask:
        case TweenTaskType::DoneTaskR:
            notify();
            doneTask(task.Param, mIsReverse != (task.TaskType == TweenTaskType::DoneTaskR));
            mTaskIndex += step;
            break;
        case TweenTaskType::Wait:
        case TweenTaskType::WaitUntil: {
            const float clock = engine::Time::time();
            // A negative mWaitUntil means the deadline is yet to be set, so the observer hears of
            // a wait once and not on each frame. A Wait of 30 reached at clock 10 ends at about
            // 10.5.
            if (mWaitUntil < 0.0f) {
                notify();
                // A WaitUntil with nothing before it in this direction waits 0.
                mWaitUntil = clock + (task.TaskType == TweenTaskType::Wait ? float(task.Param) * FrameTime
                                                                           : getTaskDuration(mTaskIndex - step));
            } else if (mWaitUntil <= clock) {
                mWaitUntil = -1.0f;
                mTaskIndex += step;
            }
            return;
        }
        // Returning ends the frame's work; a looping list with no waits would otherwise circle
        // here for ever.
        case TweenTaskType::Loop:
            notify();
            mWaitUntil = -1.0f;
            mTaskIndex = 0;
            resetTweens();
            return;
        case TweenTaskType::LoopNoReset:
            notify();
            mWaitUntil = -1.0f;
            mTaskIndex = 0;
            return;
        // The cursor stays on this entry, so a plain play(false) later hides the object again;
        // resetAndPlay starts from the top.
        case TweenTaskType::Disable:
            if (!mIsReverse) {
                notify();
                mObject->setActive(false);
            }
            return;
        default:
            return;  // None, or a value outside the list: parked here
        }
    }
}

// Against playing order, so the entry that plays first is applied last and wins.
void UIController::resetTweens() {
    auto rewind = [this](const TweenTask& task) {
        switch (task.TaskType) {
        case TweenTaskType::DoTask:
        case TweenTaskType::DoneTask:
            resetTask(task.Param, mIsReverse);
            break;
        case TweenTaskType::ReverseTask:
        case TweenTaskType::DoneTaskR:
            // These entries play against the list, so their start state is the one for the
            // opposite direction.
            resetTask(task.Param, !mIsReverse);
            break;
        default:
            break;
        }
    };
    if (mIsReverse) {
        std::for_each(TaskList.begin(), TaskList.end(), rewind);
    } else {
        std::for_each(TaskList.rbegin(), TaskList.rend(), rewind);
    }
}

// Several tweens may share a TaskID and are all called; an id without tweens does nothing.
// References whose tween is gone are skipped.
template <class Action>
void UIController::forEachTween(std::int32_t taskId, Action action) const {
    for (const engine::Ref<UITween>& ref : mTweens) {
        UITween* tween = ref.get();
        if (tween && tween->TaskID == taskId) action(*tween);
    }
}

void UIController::playTask(std::int32_t taskId, bool reverse) {
    forEachTween(taskId, [reverse](UITween& tween) { tween.play(reverse); });
}

void UIController::resetTask(std::int32_t taskId, bool reverse) {
    forEachTween(taskId, [reverse](UITween& tween) { tween.reset(reverse); });
}

void UIController::doneTask(std::int32_t taskId, bool reverse) {
    forEachTween(taskId, [reverse](UITween& tween) { tween.done(reverse); });
}

// Tweens of one task are started together, so the longest decides: 0.2 and 0.5 give 0.5. The
// entry's Param is read as a task id whatever the entry's type.
float UIController::getTaskDuration(int index) const {
    if (index < 0 || index >= count()) return 0.0f;
    float longest = 0.0f;
    forEachTween(TaskList[std::size_t(index)].Param,
                 [&longest](const UITween& tween) { longest = std::max(longest, tween.Duration); });
    return longest;
}

void UIController::describe(engine::FieldRegistrar<UIController>& r) {
    r.field("ControllerID", &UIController::ControllerID)
        .field("TaskList", &UIController::TaskList)
        .field("mUIChain", &UIController::mUIChain)
        .field("PlayOnAwake", &UIController::PlayOnAwake)
        .field("DisableOnAwake", &UIController::DisableOnAwake)
        .field("NoResetOnAwake", &UIController::NoResetOnAwake);
}

}  // namespace tw
