#pragma once

#include "engine/base/math_types.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/physics_hit.h"
#include "engine/physics/query_triggers.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;

// What game code calls for physics queries and settings: the current
// engine's PhysicsModule (see Engine). With no engine alive a call logs an
// error, queries find nothing and gravity reads the default.
class Physics {
public:
    static std::optional<PhysicsHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             LayerMask mask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Hit);
    static std::size_t raycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                  std::span<PhysicsHit> buffer, QueryTriggers triggers = QueryTriggers::Hit);
    static std::optional<PhysicsHit> sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Hit);
    static Overlaps overlapSphere(Vector3 centre, float radius, LayerMask mask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Hit);

    static Vector3 gravity();
    static void setGravity(Vector3 gravity);
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);

    static constexpr Vector3 cDefaultGravity{0.0f, -9.81f, 0.0f};  // m/s²
};

}  // namespace engine
