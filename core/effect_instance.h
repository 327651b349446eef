#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"

namespace tw {

// One effect object, switched on to play and placed in world space. It does
// not own the object; once the object is gone every call does nothing.
class EffectInstance {
public:
    explicit EffectInstance(engine::SceneObject& object) : mObject(&object) {}

    void setActive(bool on);
    void setActive(bool on, engine::Vector3 position);
    // The object's own switch; its parents are not asked.
    bool isActive() const;
    void setPosition(engine::Vector3 position);
    void setPose(engine::Vector3 position, engine::Quaternion rotation);
    void setRotation(engine::Quaternion rotation);

    engine::SceneObject* object() const { return mObject.get(); }

private:
    engine::Ref<engine::SceneObject> mObject;
};

}  // namespace tw
