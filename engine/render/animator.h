#pragma once

#include "engine/render/animator_parameters.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <string_view>

namespace engine {

// The animator of a rigged object, without clips: it keeps the parameters
// the game sets and, with root motion on, offers its object the frame's
// root motion through onAnimatorMove. There is no clip to move anything, so
// the offered move is always zero.
class Animator : public Component {
public:
    // Animation is evaluated after the game's own updates have set parameters.
    static constexpr int cExecutionOrder = 1000;

    static void describe(FieldRegistrar<Animator>& r);

    int executionOrder() const override { return cExecutionOrder; }

    void setFloat(std::string_view name, float value) { mParameters.setFloat(name, value); }
    // dampTime and dt in seconds; see AnimatorParameters.
    void setFloat(std::string_view name, float value, float dampTime, float dt) {
        mParameters.setFloat(name, value, dampTime, dt);
    }
    float getFloat(std::string_view name) const { return mParameters.getFloat(name); }

    float speed() const { return mSpeed; }
    void setSpeed(float speed);
    bool applyRootMotion() const { return mApplyRootMotion; }
    void setApplyRootMotion(bool apply);

protected:
    void awake() override;
    void update() override;

private:
    // Scene data sets these two; awake hands them to the parameters, and the
    // setters keep them equal to what the parameters accepted.
    float mSpeed = 1.0f;
    bool mApplyRootMotion = false;
    AnimatorParameters mParameters;
};

}  // namespace engine
