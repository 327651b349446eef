#include "stage/goal_star.h"

#include "core/transform_utility.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace tw {

void GoalStar::raiseUp() {
    engine::Log::info("[GoalStar] " + sceneObject().name() + " rises");
    (void)startSequence(seq_RaiseUp(), "seq_RaiseUp");
}

void GoalStar::update() {
    transform().rotate(engine::Vector3(0.0f, 1.0f, 0.0f), mSpinSpeed);
    if (mSpinSpeed > cSpinSpeed) {
        mSpinSpeed = std::max(cSpinSpeed, mSpinSpeed - cSpinDecay * engine::Time::deltaTime());
    }
}

engine::Sequence GoalStar::seq_RaiseUp() {
    const float endTime = engine::Time::time() + cRiseTime;
    const engine::Vector3 target = TransformUtility::addOffset(transform().position(), 0.0f, cRiseHeight, 0.0f);
    mSpinSpeed = cRaisedSpin;
    while (engine::Time::time() < endTime) {
        const float f = std::clamp(cRiseRate * engine::Time::deltaTime(), 0.0f, 1.0f);
        const engine::Vector3 from = transform().position();
        transform().setPosition(from + (target - from) * f);
        co_await engine::wait::frame();
    }
}

// mNextStage: the stage after this goal. IsStarDrop: reaching it also gives a
// star drop.
void GoalStar::describe(engine::FieldRegistrar<GoalStar>& r) {
    r.field("mNextStage", &GoalStar::mNextStage).field("IsStarDrop", &GoalStar::IsStarDrop);
}

}  // namespace tw
