#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/collider_shape.h"
#include "engine/physics/detail/collider_record.h"

namespace engine::detail {

// Fills record.shape (and record.mesh for a triangle mesh) from a validated shape.
void buildShape(const ColliderShape& shape, ColliderRecord& record);

// Whether a world point lies strictly inside the collider; a mesh has no inside.
bool containsPoint(const ColliderRecord& record, glm::vec3 point);

}  // namespace engine::detail
