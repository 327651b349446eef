#pragma once

#include <limits>

namespace tw {

// How the ball's body moves: drag that slows a full-power roll on flat
// ground below the brake speed within a few seconds, and no spin limit,
// which would cap the launch spin (the largest finite value: the body
// refuses a non-finite one). Written against the body's setters by name, so
// each takes effect where the body has it.
template <class Body>
void tuneBallBody(Body& body) {
    constexpr float cDrag = 0.5f;
    constexpr float cAngularDrag = 0.5f;
    if constexpr (requires { body.setDrag(cDrag); }) body.setDrag(cDrag);
    if constexpr (requires { body.setAngularDrag(cAngularDrag); }) body.setAngularDrag(cAngularDrag);
    if constexpr (requires { body.setMaxAngularVelocity(1.0f); }) {
        body.setMaxAngularVelocity(std::numeric_limits<float>::max());
    }
}

}  // namespace tw
