#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"
#include "ui/ui_tween.h"

#include <cstdint>
#include <vector>

namespace tw {

// Shows its object with the entry tweens and hides it with the exit tweens,
// all on the object itself. The object starts hidden from its first frame;
// the exit waits on the game clock while the tweens run on unscaled time.
class UIVisibleController : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UIVisibleController>& r);

    std::int32_t InvokeTaskID = 0;
    std::int32_t FinishTaskID = 0;

    // Shows and plays the entry tweens; nothing while shown or finishing.
    void invoke();
    // Plays the exit tweens, then hides; nothing while hidden.
    void finish();
    // Hides at once with the exit tweens at their end.
    void done();
    // Shown, or still playing its exit.
    bool isNearFinish() const;

protected:
    void awake() override;
    void start() override;

private:
    engine::Sequence finishAndHide();
    void stopFinishSequence();

    std::vector<engine::Ref<UITween>> mInvokeTweens;
    std::vector<engine::Ref<UITween>> mFinishTweens;
    float mFinishDuration = 0.0f;  // seconds of game time
    engine::SceneObject* mObject = nullptr;
    engine::SequenceHandle mFinishSequence;
};

}  // namespace tw
