#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace tw {

// Remembers where its object stood on its first frame, to put it back there.
class StockDefaultPosition : public engine::Component {
public:
    // Back to the remembered world position, at rest; the rotation stays.
    // Nothing before the first frame, as nothing is remembered yet.
    void Restart();

protected:
    void start() override;

private:
    engine::Vector3 mDefaultPosition{0.0f};  // world space
    engine::Ref<engine::RigidBody> mRigidbody;
    bool mStocked = false;  // the first frame has run
};

}  // namespace tw
