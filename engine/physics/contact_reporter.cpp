/*
 * Logs what its object touches and when it settles, with the fixed time on every line. The contact
 * callbacks log at once, while fixedUpdate counts slow steps in a row and uses mResting to report
 * a rest once.
 */
#include "engine/physics/contact_reporter.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {

// Centimetres are plenty for a trace and hide float noise.
float centimetres(float metres) { return roundHalfAwayFromZero(metres * 100.0f) / 100.0f; }

std::string vector(Vector3 v) {
    return format("({0}, {1}, {2})", centimetres(v.x), centimetres(v.y), centimetres(v.z));
}

// The text is joined on after format has run, so a brace in an object's name is not read as a
// placeholder.
void report(const std::string& text) { Log::info(format("[ContactReporter] t={0} ", Time::fixedTime()) + text); }

}  // namespace

void ContactReporter::fixedUpdate() {
    const RigidBody* body = getComponent<RigidBody>();
    if (!body) return;
    // Linear speed alone decides, so a body spinning on the spot counts as still.
    const bool still = glm::length(body->velocity()) < mRestSpeed;
    mStillSteps = still ? mStillSteps + 1 : 0;
    if (!still) mResting = false;
    // With mRestSteps at 3, the third slow step in a row reports; later ones stay silent until the
    // body has moved again.
    if (mResting || mStillSteps < mRestSteps) return;
    mResting = true;
    report(sceneObject().name() + " came to rest at " + vector(transform().position()));
}

void ContactReporter::onCollisionEnter(const Collision& collision) {
    // Without contact points a zero normal is logged, since contacts[0] would not exist.
    const Vector3 normal = collision.contacts.empty() ? Vector3(0.0f) : collision.contacts[0].normal;
    report(sceneObject().name() + " hit " + collision.object->name() + ", normal " + vector(normal));
}

void ContactReporter::onCollisionExit(const Collision& collision) {
    report(sceneObject().name() + " left " + collision.object->name());
}

void ContactReporter::onTriggerEnter(Collider& other) {
    report(sceneObject().name() + " entered " + other.sceneObject().name());
}

void ContactReporter::onTriggerExit(Collider& other) {
    report(sceneObject().name() + " exited " + other.sceneObject().name());
}

}  // namespace engine
