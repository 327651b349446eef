#include "engine/scene/transform.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::quat axisRotation(glm::vec3 axis, float degrees) {
    const float length = glm::length(axis);
    if (length == 0.0f) return glm::identity<glm::quat>();
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

}  // namespace

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), mLocalPosition) * glm::mat4_cast(mLocalRotation) *
                      glm::scale(glm::mat4(1.0f), mLocalScale);
    return mParent ? mParent->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return mParent ? mParent->transformPoint(mLocalPosition) : mLocalPosition; }

void Transform::setPosition(glm::vec3 position) {
    mLocalPosition = mParent ? mParent->inverseTransformPoint(position) : position;
}

glm::quat Transform::rotation() const { return mParent ? mParent->rotation() * mLocalRotation : mLocalRotation; }

void Transform::setRotation(glm::quat rotation) {
    mLocalRotation = mParent ? glm::inverse(mParent->rotation()) * rotation : rotation;
}

void Transform::setPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

glm::vec3 Transform::lossyScale() const { return mParent ? mParent->lossyScale() * mLocalScale : mLocalScale; }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::vec3 Transform::transformPoint(glm::vec3 point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::transformDirection(glm::vec3 direction) const { return rotation() * direction; }

glm::vec3 Transform::inverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
    const glm::quat turn = axisRotation(axis, degrees);
    if (space == Space::Self) {
        mLocalRotation = mLocalRotation * turn;
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::translate(glm::vec3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->mParent) top = top->mParent;
    return *top;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = mParent; t; t = t->mParent) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
    mObject.manager().reparent(mObject, parent ? &parent->mObject : nullptr, keepWorldPlacement);
}

int Transform::siblingIndex() const { return mObject.manager().siblingIndex(mObject); }

void Transform::setSiblingIndex(int index) { mObject.manager().setSiblingIndex(mObject, index); }

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        const std::string_view segment =
            path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin);
        const Transform* next = nullptr;
        for (const Transform* child : at->mChildren) {
            if (child->mObject.name() == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) return const_cast<Transform*>(at);
        begin = slash + 1;
    }
}

}  // namespace engine
