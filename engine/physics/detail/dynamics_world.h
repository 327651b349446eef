#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine::detail {

// Bullet's discrete world with a cheaper start of each step, which looks
// at the bodies only, never at every static collider:
// - a kinematic body's velocities come from its move since the last step, as
//   in Bullet, but a move that keeps the rotation skips Bullet's
//   matrix-to-angle work and its rounding into a tiny false spin;
// - only bodies get new bounds. Everything else (static colliders, a body's
//   triggers) gets them from BulletWorld whenever it is moved.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
};

}  // namespace engine::detail
