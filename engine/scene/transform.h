#pragma once

#include "engine/scene/space.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Placement of one object: local position, rotation and scale relative to the
// parent, and the ordered children. World values are computed on demand.
// Hierarchy changes go through the object's manager, which keeps scenes,
// lookups and activation in step.
class Transform {
public:
    explicit Transform(SceneObject& object) : mObject(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return mObject; }

    glm::vec3 localPosition() const { return mLocalPosition; }
    void setLocalPosition(glm::vec3 position) { mLocalPosition = position; }
    glm::quat localRotation() const { return mLocalRotation; }
    void setLocalRotation(glm::quat rotation) { mLocalRotation = rotation; }
    glm::vec3 localScale() const { return mLocalScale; }
    void setLocalScale(glm::vec3 scale) { mLocalScale = scale; }
    void setLocalScale(float uniform) { mLocalScale = glm::vec3(uniform); }

    glm::vec3 position() const;
    void setPosition(glm::vec3 position);
    glm::quat rotation() const;
    void setRotation(glm::quat rotation);
    void setPositionAndRotation(glm::vec3 position, glm::quat rotation);
    // Per-axis product of the scales up the chain; exact without rotated
    // non-uniform parents.
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    glm::vec3 transformPoint(glm::vec3 point) const;
    glm::vec3 inverseTransformPoint(glm::vec3 point) const;
    // Rotation only: scale and position do not apply to directions.
    glm::vec3 transformDirection(glm::vec3 direction) const;
    glm::vec3 inverseTransformDirection(glm::vec3 direction) const;

    void rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    // Space::Self moves along the object's own axes (rotation, not scale).
    void translate(glm::vec3 delta, Space space = Space::Self);

    Transform* parent() const { return mParent; }
    Transform& root();
    int childCount() const { return int(mChildren.size()); }
    Transform& child(int index) const { return *mChildren[std::size_t(index)]; }
    bool isChildOf(const Transform& ancestor) const;

    // nullptr makes it a root of its scene. keepWorldPlacement keeps the world
    // position, rotation and scale; false keeps the local values.
    void setParent(Transform* parent, bool keepWorldPlacement = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // Each segment of "B/C" names a direct child; inactive children count.
    Transform* find(std::string_view path) const;

private:
    friend class SceneManager;

    SceneObject& mObject;
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    glm::vec3 mLocalPosition{0.0f};
    glm::quat mLocalRotation = glm::identity<glm::quat>();
    glm::vec3 mLocalScale{1.0f};
};

}  // namespace engine
