#pragma once

#include "engine/scene/space.h"

#include "engine/base/quaternion_math.h"

#include <cstdint>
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

    Vector3 localPosition() const { return mLocalPosition; }
    void setLocalPosition(Vector3 position) {
        mLocalPosition = position;
        markChanged();
    }
    Quaternion localRotation() const { return mLocalRotation; }
    void setLocalRotation(Quaternion rotation) {
        mLocalRotation = rotation;
        markChanged();
    }
    Vector3 localScale() const { return mLocalScale; }
    void setLocalScale(Vector3 scale) {
        mLocalScale = scale;
        markChanged();
    }
    void setLocalScale(float uniform) { setLocalScale(Vector3(uniform)); }

    // Change stamps, so that whoever mirrors objects (physics) looks only at
    // what moved. Every write stamps the transform from one rising counter;
    // the scene also stamps it when the object's parent, layer or existence
    // changes. A child has changed when it or an ancestor carries a newer stamp.
    static std::uint64_t latestChange() { return sLatestChange; }
    bool changedSince(std::uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->mParent) {
            if (t->mChangeStamp > stamp) return true;
        }
        return false;
    }
    void markChanged() { mChangeStamp = ++sLatestChange; }

    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    void setPositionAndRotation(Vector3 position, Quaternion rotation);
    // Per-axis product of the scales up the chain; exact without rotated
    // non-uniform parents.
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;

    Vector3 transformPoint(Vector3 point) const;
    Vector3 inverseTransformPoint(Vector3 point) const;
    // Rotation only: scale and position do not apply to directions.
    Vector3 transformDirection(Vector3 direction) const;
    Vector3 inverseTransformDirection(Vector3 direction) const;

    void rotate(Vector3 axis, float degrees, Space space = Space::Self);
    // Space::Self moves along the object's own axes (rotation, not scale).
    void translate(Vector3 delta, Space space = Space::Self);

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
    Vector3 mLocalPosition{0.0f};
    Quaternion mLocalRotation = identityRotation();
    Vector3 mLocalScale{1.0f};
    std::uint64_t mChangeStamp = 0;
    // Shared by every engine: stamps are only ever compared.
    inline static std::uint64_t sLatestChange = 0;
};

}  // namespace engine
