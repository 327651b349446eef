#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace app {

// Demo and trace aid: logs the collisions and trigger entries its object
// meets as info lines, and, with a RigidBody beside it, where the body comes
// to rest (once per rest).
class ContactReporter : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ContactReporter>& r);

    float mRestSpeed = 0.02f;  // m/s; slower than this counts as still
    int mRestSteps = 25;       // fixed steps in a row below mRestSpeed

protected:
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    int mStillSteps = 0;
    bool mResting = false;
};

}  // namespace app
