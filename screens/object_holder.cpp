/*
 * Refers to one scene object, found by path or handed in ready, and passes calls to show, move and
 * turn on to it. Each call tests the reference first, because the object can also be destroyed
 * after the holder was made. Only the constructors that take a name search, and both end in
 * findBelow.
 */
#include "screens/object_holder.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace tw {
namespace {

engine::SceneObject* findBelow(std::string_view name, const engine::Transform& parent) {
    engine::Transform* found = parent.find(name);
    if (!found) {
        engine::Log::error("[ObjectHolder] no object '" + std::string(name) + "' below '" +
                           parent.sceneObject().name() + "'");
        return nullptr;
    }
    return &found->sceneObject();
}

}  // namespace

ObjectHolder::ObjectHolder(std::string_view name, const engine::Transform& parent)
    : mObject(findBelow(name, parent)) {}

ObjectHolder::ObjectHolder(std::string_view name, const engine::SceneObject& parent)
    : ObjectHolder(name, parent.transform()) {}

ObjectHolder::ObjectHolder(engine::Transform& transform) : mObject(&transform.sceneObject()) {}

ObjectHolder::ObjectHolder(engine::SceneObject& object) : mObject(&object) {}

engine::Transform* ObjectHolder::getTransform() const { return mObject ? &mObject->transform() : nullptr; }

void ObjectHolder::setActive(bool active) {
    if (mObject) mObject->setActive(active);
}

// A missing object also reads as inactive, so false alone does not tell hidden from gone.
bool ObjectHolder::isActive() const { return mObject && mObject->activeInHierarchy(); }

void ObjectHolder::setPos(const engine::Vector3& position) {
    if (mObject) mObject->transform().setLocalPosition(position);
}

void ObjectHolder::setRotation(const engine::Quaternion& rotation) {
    if (mObject) mObject->transform().setLocalRotation(rotation);
}

void ObjectHolder::setPosRot(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Under an unturned, unscaled parent at x 100, setPos with x 5 puts the object at world x 105,
    // while x 5 here puts it at world x 5.
    if (mObject) mObject->transform().setPositionAndRotation(position, rotation);
}

}  // namespace tw
