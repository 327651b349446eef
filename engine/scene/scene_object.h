#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class SceneManager;

// A node of the scene: name, tag, layer, active flag, transform and
// components, nothing else. Created and destroyed through its SceneManager.
class SceneObject : public RefTarget {
public:
    SceneObject(SceneManager& manager, int id, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    // Stable for the object's life and never reused; usable as a map key.
    int id() const { return mId; }

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void setTag(std::string tag) { mTag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    void setLayer(int layer);  // 0..31; others are refused with a log line

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void setActive(bool active);
    bool isDestroyed() const { return mDestroyed; }

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }
    // The scene of the object's root; null while detached.
    Scene* scene() const;
    SceneManager& manager() const { return mManager; }

    template <class T>
        requires std::is_base_of_v<Component, T>
    T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }
    Component& addComponent(std::unique_ptr<Component> component);
    // Out of every lookup now; onDisable, onDestroy and the free come at the
    // end of the frame.
    void removeComponent(Component& component);

    int componentCount() const { return int(mComponents.size()); }
    Component& component(int index) const { return *mComponents[std::size_t(index)]; }

    template <class T>
    T* getComponent() const {
        for (const auto& c : mComponents) {
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : mComponents) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        return found;
    }

    // This object and its descendants, depth-first. Without includeInactive,
    // objects not active in hierarchy (and so their subtrees) are skipped.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive) const {
        std::vector<T*> found;
        collectInChildren(includeInactive, found);
        return found;
    }

private:
    friend class SceneManager;

    template <class T>
    void collectInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (const auto& c : mComponents) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        for (int i = 0; i < mTransform.childCount(); ++i) {
            mTransform.child(i).sceneObject().collectInChildren(includeInactive, found);
        }
    }

    SceneManager& mManager;
    int mId;
    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;  // cached; the manager updates it on every change
    bool mDestroyed = false;
    Scene* mScene = nullptr;  // set on roots only
    Transform mTransform;
    std::vector<std::unique_ptr<Component>> mComponents;
};

template <class T>
T* Component::getComponent() const {
    return mObject->getComponent<T>();
}

}  // namespace engine
