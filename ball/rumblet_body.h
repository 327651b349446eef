#pragma once

#include <limits>

namespace tw {

// The body's spin limit would cap the launch spin; the ball lifts it to the
// largest finite value (the body refuses a non-finite one). Written against
// the body's setter by name, so it takes effect where the body has one.
template <class Body>
void liftSpinCap(Body& body) {
    if constexpr (requires { body.setMaxAngularVelocity(1.0f); }) {
        body.setMaxAngularVelocity(std::numeric_limits<float>::max());
    }
}

}  // namespace tw
