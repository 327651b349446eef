#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Generation-checked handles into a PhysicsWorld: once the body or collider
// is destroyed its id reads as invalid, even after the slot is reused.
// index 0 is never handed out, so a default id means "none".
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend auto operator<=>(BodyId, BodyId) = default;
};

struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend auto operator<=>(ColliderId, ColliderId) = default;
};

}  // namespace engine
