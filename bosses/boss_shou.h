#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace tw {

// Holds the camera of the meeting with Shou, "EventCamera00": off from
// creation until the meeting switches it on.
class BossShou : public engine::Component {
public:
    void enableEventCamera();

protected:
    void awake() override;

private:
    engine::Ref<engine::SceneObject> mEventCamera;
};

}  // namespace tw
