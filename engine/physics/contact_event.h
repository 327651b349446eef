#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/physics/physics_ids.h"

namespace engine {

enum class ContactKind { Trigger, Collision };
enum class ContactPhase { Enter, Stay, Exit };

struct ContactPoint {
    glm::vec3 point{0.0f};   // on the other collider's surface
    glm::vec3 normal{0.0f};  // unit, from the other collider toward this one
    float separation = 0.0f; // metres, negative when penetrating
};

// Bullet keeps at most four points per pair.
inline constexpr int kMaxContactPoints = 4;

// One side of a touching pair: every pair yields an event for each collider,
// seen from that collider ("this") against the other one.
struct ContactEvent {
    ContactKind kind = ContactKind::Collision;
    ContactPhase phase = ContactPhase::Enter;
    ColliderId collider;
    std::uint64_t owner = 0;
    BodyId body;  // none for a static collider
    ColliderId otherCollider;
    std::uint64_t otherOwner = 0;
    BodyId otherBody;
    // Collisions only, and not on exit; contacts[0].normal is "the" normal.
    std::array<ContactPoint, kMaxContactPoints> contacts{};
    int contactCount = 0;
};

}  // namespace engine
