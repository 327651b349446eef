/*
 * Stores the object's position and body at start, and Restart writes that position back.
 */
#include "stage/stock_default_position.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"

namespace tw {

void StockDefaultPosition::start() {
    mDefaultPosition = transform().position();
    mRigidbody = getComponent<engine::RigidBody>();
    mStocked = true;
}

void StockDefaultPosition::Restart() {
    if (!mStocked) return;
    transform().setPosition(mDefaultPosition);
    if (engine::RigidBody* body = mRigidbody.get()) {
        // Without this the body would carry its old motion on from the restored place.
        body->setVelocity(engine::Vector3(0.0f));
        body->setAngularVelocity(engine::Vector3(0.0f));
    }
}

}  // namespace tw
