#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

#include <cstdint>

namespace tw {

// A stage's goal: turns in place; reached, it spins up and rises 3 units.
// The ball's contact does the rest (the drop, the sound, the clear).
class GoalStar : public engine::Component {
public:
    static constexpr float cSpinSpeed = 2.0f;  // degrees per frame at rest

    static void describe(engine::FieldRegistrar<GoalStar>& r);

    // Every call starts one more rise from where the star stands.
    void raiseUp();
    std::int32_t getNextStage() const { return mNextStage; }
    bool isStarDrop() const { return IsStarDrop; }
    float getSpinSpeed() const { return mSpinSpeed; }

    std::int32_t mNextStage = 0;  // 9999 ends the game
    bool IsStarDrop = false;

protected:
    void update() override;

private:
    static constexpr float cRiseTime = 3.0f;    // seconds of game time
    static constexpr float cRiseHeight = 3.0f;
    static constexpr float cRiseRate = 10.0f;   // share of the way left, per second
    static constexpr float cSpinDecay = 10.0f;  // degrees per frame, per second
    static constexpr float cRaisedSpin = 20.0f;

    engine::Sequence seq_RaiseUp();

    float mSpinSpeed = cSpinSpeed;  // degrees per frame, not scaled by time
};

}  // namespace tw
