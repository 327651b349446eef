/*
 * Logs what an object touches and when its body settles, each line stamped with the fixed time.
 * Collision and trigger callbacks log straight away, while coming to rest is worked out in the
 * fixed update from a run of slow steps. The speed limit and the number of steps are registered as
 * fields.
 */
#include "app/contact_reporter.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <glm/geometric.hpp>

namespace app {

namespace {

// Centimetres are plenty for a trace and hide float noise.
float centimetres(float metres) { return engine::roundHalfAwayFromZero(metres * 100.0f) / 100.0f; }

// Each part is rounded to two decimals, so 1.2345 prints as 1.23. Normals go through the same
// rounding.
std::string vector(engine::Vector3 v) {
    return engine::format("({0}, {1}, {2})", centimetres(v.x), centimetres(v.y), centimetres(v.z));
}

void report(const std::string& text) { engine::Log::info(engine::format("[ContactReporter] t={0} ", engine::Time::fixedTime()) + text); }

}  // namespace

void ContactReporter::fixedUpdate() {
    const engine::RigidBody* body = getComponent<engine::RigidBody>();
    if (!body) return;
    const bool still = glm::length(body->velocity()) < mRestSpeed;
    // One fast step starts the count again. With the defaults, 24 slow steps and a fast one report
    // nothing, and the 25th slow step in a row reports the rest.
    mStillSteps = still ? mStillSteps + 1 : 0;
    if (!still) mResting = false;
    // mResting holds back further reports until the body moves at mRestSpeed or faster.
    if (mResting || mStillSteps < mRestSteps) return;
    mResting = true;
    report(sceneObject().name() + " came to rest at " + vector(transform().position()));
}

void ContactReporter::onCollisionEnter(const engine::Collision& collision) {
    // The first contact speaks for the whole collision, and a collision without contacts prints a
    // zero normal.
    const engine::Vector3 normal = collision.contacts.empty() ? engine::Vector3(0.0f) : collision.contacts[0].normal;
    report(sceneObject().name() + " hit " + collision.object->name() + ", normal " + vector(normal));
}

void ContactReporter::onCollisionExit(const engine::Collision& collision) {
    report(sceneObject().name() + " left " + collision.object->name());
}

void ContactReporter::onTriggerEnter(engine::Collider& other) {
    report(sceneObject().name() + " entered " + other.sceneObject().name());
}

void ContactReporter::onTriggerExit(engine::Collider& other) {
    report(sceneObject().name() + " exited " + other.sceneObject().name());
}

void ContactReporter::describe(engine::FieldRegistrar<ContactReporter>& r) {
    r.field("mRestSpeed", &ContactReporter::mRestSpeed).field("mRestSteps", &ContactReporter::mRestSteps);
}

}  // namespace app
