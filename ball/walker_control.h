#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace tw {

class WalkerCharacter;

// Hands its WalkerCharacter a camera-relative move every physics step. No
// input drives it yet, so the move is always zero and the character stands.
class WalkerControl : public engine::Component {
public:
    engine::Vector3 getMove() const { return mMove; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    engine::Ref<WalkerCharacter> mCharacter;
    engine::Ref<engine::SceneObject> mCamera;
    engine::Vector3 mCameraForward{0.0f};
    engine::Vector3 mMove{0.0f};
};

}  // namespace tw
