/*
 * Forwards every Physics call to the PhysicsModule of whichever engine is current at that moment,
 * keeping no module pointer between calls. Control goes through bound(), which looks the module up
 * and logs the failed call by name. Each method then passes its arguments on unchanged or gives a
 * neutral answer of its own.
 */
#include "engine/physics/physics.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics_module.h"

namespace engine {

namespace {

// Null when no engine is current; it logs nothing, which is left to bound().
PhysicsModule* current() {
    Engine* engine = Engine::current();
    return engine ? engine->find<PhysicsModule>() : nullptr;
}

// The action is the public method's name, so the log reads "[Physics] raycast: no engine". It
// still returns null after logging, so each caller tests the result.
PhysicsModule* bound(const char* action) {
    PhysicsModule* module = current();
    if (!module) Log::error(std::string("[Physics] ") + action + ": no engine");
    return module;
}

}  // namespace

std::optional<PhysicsHit> Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
    PhysicsModule* module = bound("raycast");
    return module ? module->raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::size_t Physics::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                std::span<PhysicsHit> buffer, QueryTriggers triggers) {
    // With no module the buffer is left untouched and 0 comes back, so only the returned number of
    // entries may be read.
    PhysicsModule* module = bound("raycastAll");
    return module ? module->raycastAll(origin, direction, maxDistance, mask, buffer, triggers) : 0;
}

std::optional<PhysicsHit> Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              LayerMask mask, QueryTriggers triggers) {
    PhysicsModule* module = bound("sphereCast");
    return module ? module->sphereCast(origin, radius, direction, maxDistance, mask, triggers) : std::nullopt;
}

Overlaps Physics::overlapSphere(Vector3 centre, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    PhysicsModule* module = bound("overlapSphere");
    // A braced {} cannot be an operand of ?:, hence the separate return.
    if (!module) return {};
    return module->overlapSphere(centre, radius, mask, triggers);
}

Vector3 Physics::gravity() {
    PhysicsModule* module = bound("gravity");
    return module ? module->gravity() : cDefaultGravity;
}

void Physics::setGravity(Vector3 gravity) {
    if (PhysicsModule* module = bound("setGravity")) module->setGravity(gravity);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsModule* module = bound("ignoreLayerCollision")) module->ignoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsModule* module = bound("getIgnoreLayerCollision");
    // Without a module the answer is false, the same as for a pair that is not ignored.
    return module && module->getIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine
