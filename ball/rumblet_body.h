#pragma once

#include "engine/physics/rigid_body.h"

#include <limits>

namespace tw {

// How the ball's body moves: drag that slows a full-power roll on flat
// ground below the brake speed within a few seconds, and no spin limit,
// which would cap the launch spin (the largest finite value: the body
// refuses a non-finite one). Set from code because every character's
// template carries the ball's body.
inline void tuneBallBody(engine::RigidBody& body) {
    constexpr float cDrag = 0.5f;
    constexpr float cAngularDrag = 0.5f;
    body.setDrag(cDrag);
    body.setAngularDrag(cAngularDrag);
    body.setMaxAngularVelocity(std::numeric_limits<float>::max());
}

}  // namespace tw
