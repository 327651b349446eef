/*
 * Walks only the non-static rigid bodies to refresh the bounds of active ones and derive the
 * velocities of kinematic ones.
 */
#include "engine/physics/detail/dynamics_world.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

namespace engine::detail {

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isActive()) updateSingleAabb(body);
    }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    // The move is divided by the step's length below, so a step of zero leaves velocities as they
    // were.
    if (timeStep == btScalar(0)) return;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isKinematicObject() || body.getActivationState() == ISLAND_SLEEPING) continue;
        // The interpolation transform is the pose saved at the end of this loop last time; a move
        // of 0.5 in 0.02 s gives a speed of 25.
        const btTransform& from = body.getInterpolationWorldTransform();
        const btTransform& to = body.getWorldTransform();
        btVector3 linear = (to.getOrigin() - from.getOrigin()) / timeStep;
        btVector3 angular(0.0f, 0.0f, 0.0f);
        if (!(to.getBasis() == from.getBasis())) btTransformUtil::calculateVelocity(from, to, timeStep, linear, angular);
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
        body.setInterpolationLinearVelocity(linear);
        body.setInterpolationAngularVelocity(angular);
        body.setInterpolationWorldTransform(to);
    }
}

}  // namespace engine::detail
