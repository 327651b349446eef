#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"

#include <string_view>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

// One scene object (2D or 3D) and its transform, found once by a screen's
// set-up: show, hide, move and turn it. A missing object is logged when the
// holder is made and every operation then does nothing.
class ObjectHolder {
public:
    // `name` is a direct child's name or a "/" path below the parent.
    ObjectHolder(std::string_view name, const engine::Transform& parent);
    ObjectHolder(std::string_view name, const engine::SceneObject& parent);
    explicit ObjectHolder(engine::Transform& transform);
    explicit ObjectHolder(engine::SceneObject& object);

    // Null when the object is missing or destroyed.
    engine::Transform* getTransform() const;
    void setActive(bool active);
    void setVisible(bool visible) { setActive(visible); }
    // Active itself and under active parents.
    bool isActive() const;
    // Local: relative to the parent.
    void setPos(const engine::Vector3& position);
    void setPosition(const engine::Vector3& position) { setPos(position); }
    void setLocalPos(const engine::Vector3& position) { setPos(position); }
    void setRotation(const engine::Quaternion& rotation);
    // World position and rotation in one step.
    void setPosRot(const engine::Vector3& position, const engine::Quaternion& rotation);

private:
    engine::Ref<engine::SceneObject> mObject;
};

}  // namespace tw
