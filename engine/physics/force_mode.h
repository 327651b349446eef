#pragma once

namespace engine {

// How addForce reads its vector.
enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // m/s², applied over the next step whatever the mass
    Impulse,         // N·s, divided by the mass at once
    VelocityChange,  // m/s, added at once whatever the mass
};

}  // namespace engine
