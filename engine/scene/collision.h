#pragma once

#include "engine/base/math_types.h"
#include "engine/physics/contact_event.h"

#include <span>

namespace engine {

class Collider;  // a physics component; the physics module defines it
class SceneObject;

// What a collision hook is told; the physics step fills it and keeps the
// contact storage alive for the duration of the dispatch.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    SceneObject* object = nullptr;  // the other collider's object
    std::span<const ContactPoint> contacts;  // contacts[0].normal is "the" normal
    Vector3 relativeVelocity{0.0f};

    int contactCount() const { return int(contacts.size()); }
};

}  // namespace engine
