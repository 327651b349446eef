/*
 * Derives world placement from local values by walking up the parent chain at each read; nothing
 * is cached, so the cost grows with depth. World setters convert the request into the parent's
 * space and end in the local setters, which stamp the change. Changes of parent or sibling order
 * are only forwarded to the SceneManager, while searches read the links directly.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <glm/matrix.hpp>

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    // The parent goes on the left, so a point passes through the local placement first and then
    // each ancestor's. Under an unrotated parent at x 10 with scale 2, local x 1 lands at world x
    // 12.
    const Matrix4x4 local = trs(mLocalPosition, mLocalRotation, mLocalScale);
    return mParent ? mParent->localToWorldMatrix() * local : local;
}

// Needs a nonzero scale on each axis up the chain, since a singular matrix has no inverse. Setting
// a world position under a parent depends on this too.
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return mParent ? mParent->transformPoint(mLocalPosition) : mLocalPosition; }

void Transform::setPosition(Vector3 position) {
    setLocalPosition(mParent ? mParent->inverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return mParent ? mParent->rotation() * mLocalRotation : mLocalRotation; }

void Transform::setRotation(Quaternion rotation) {
    // The inverse cancels the parent's turn: with the parent at 90 degrees about y and 120
    // requested about y, the local rotation becomes 30.
    setLocalRotation(mParent ? inverse(mParent->rotation()) * rotation : rotation);
}

void Transform::setPositionAndRotation(Vector3 position, Quaternion rotation) {
    setPosition(position);
    setRotation(rotation);
}

Vector3 Transform::lossyScale() const { return mParent ? mParent->lossyScale() * mLocalScale : mLocalScale; }

Vector3 Transform::right() const { return rotation() * Vector3(1.0f, 0.0f, 0.0f); }
Vector3 Transform::up() const { return rotation() * Vector3(0.0f, 1.0f, 0.0f); }
Vector3 Transform::forward() const { return rotation() * Vector3(0.0f, 0.0f, 1.0f); }

Vector3 Transform::transformPoint(Vector3 point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::inverseTransformPoint(Vector3 point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::transformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::inverseTransformDirection(Vector3 direction) const {
    return inverse(rotation()) * direction;
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
    const Quaternion turn = angleAxis(degrees, axis);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, below, about
        // the world's.
        setLocalRotation(mLocalRotation * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::translate(Vector3 delta, Space space) {
    // The distance is in world units: under an unrotated parent of scale 2, a move of 1 changes
    // the local position by 0.5.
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
        // The first child with the name is followed and there is no backtracking: if two children
        // are named B and just the second holds C, "B/C" gives null.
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
