#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/sprite.h"
#include "ui/tween_task.h"
#include "ui/ui_tween.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

class UIControllerObserver;

// Runs a task list over the tweens of its own object and of the objects in
// mUIChain: play these, wait so long, finish those, loop, hide. The same list
// runs forward or backward; waits run on the game clock (scaled), the tweens
// on unscaled time.
class UIController : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIController>& r);

    // Wait entries count frames of this many seconds (a rounded 1/60).
    static constexpr float FrameTime = 0.016667f;

    // Not owned; nullptr for none. Told of every entry a controller reaches.
    static void setObserver(UIControllerObserver* observer);

    std::int32_t ControllerID = 0;
    std::vector<TweenTask> TaskList;
    std::vector<engine::Ref<engine::SceneObject>> mUIChain;
    bool PlayOnAwake = false;
    bool DisableOnAwake = false;
    bool NoResetOnAwake = false;

    // Stops at the start of the given direction; unless noReset, the tweens
    // are put in that direction's start state.
    void reset(bool reverse, bool noReset);
    // Shows the object and runs on from the current entry.
    void play(bool reverse);
    void resetAndPlay(bool reverse);
    void playReverse() { play(true); }
    void pause() { mIsPlaying = false; }
    // Stops at the end of the given direction with the tweens at their end.
    void done(bool reverse);
    void setActive(bool active);

    // The image on the child at `path`, if any, shows `sprite`, and is
    // enabled exactly when the sprite is not empty.
    void setChildImage(std::string_view path, const engine::Sprite& sprite);

    engine::Transform& getTransform() const { return *mTransform; }
    int getCurrentTask() const { return mTaskIndex; }
    bool isPlaying() const { return mIsPlaying; }
    // Seconds of waiting in the list; tween time after the last wait is not counted.
    float calcTotalTime() const;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    int count() const { return int(TaskList.size()); }
    void updateTasks();
    void resetTweens();
    void playTask(std::int32_t taskId, bool reverse);
    void resetTask(std::int32_t taskId, bool reverse);
    void doneTask(std::int32_t taskId, bool reverse);
    // The longest Duration of the task that entry `index` names; 0 off the list.
    float getTaskDuration(int index) const;
    template <class Action>
    void forEachTween(std::int32_t taskId, Action action) const;

    engine::Transform* mTransform = nullptr;
    engine::SceneObject* mObject = nullptr;
    std::vector<engine::Ref<UITween>> mTweens;
    float mWaitUntil = -1.0f;  // game-clock seconds; -1 while no wait is pending
    int mTaskIndex = 0;
    bool mIsPlaying = false;
    bool mIsReverse = false;
    bool mDriven = false;  // reset, played or finished by anyone, its own first frame included
};

}  // namespace tw
