/*
 * Both lookups test the collider reference at each call, so a kept hit can be asked later.
 */
#include "engine/physics/physics_hit.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

SceneObject* PhysicsHit::object() const { return collider ? &collider->sceneObject() : nullptr; }

Transform* PhysicsHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
