#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <cstdint>

namespace tw {

// A stage's goal star. The ball's contact reads its two values and tells it
// to rise; the rise itself comes with the stage objects' issue.
class GoalStar : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<GoalStar>& r);

    void raiseUp() { mRaised = true; }
    bool isRaised() const { return mRaised; }
    bool isStarDrop() const { return IsStarDrop; }
    int getNextStage() const { return mNextStage; }

    std::int32_t mNextStage = 0;  // 9999 ends the game
    bool IsStarDrop = false;

private:
    bool mRaised = false;
};

}  // namespace tw
