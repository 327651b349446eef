#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What getComponent<T>() on an object answers, found once and kept while the
// answer cannot have changed, so a walk each frame casts nothing.
// A found component still alive is still the first T: later ones go after
// it. Without one, the answer stands while the object's last component is the
// one that was last then: anything added since would come after it.
template <class T>
class ComponentCache {
public:
    T* get(const SceneObject& object) const {
        if (mObject.get() == &object) {
            if (T* found = mFound.get()) return found;
            if (mNone && unchanged(object)) return nullptr;
        }
        return find(object);
    }

private:
    bool unchanged(const SceneObject& object) const {
        const int count = object.componentCount();
        return count == 0 ? mLastWhenNone == nullptr : &object.component(count - 1) == mLastWhenNone.get();
    }

    T* find(const SceneObject& object) const {
        T* found = object.getComponent<T>();
        const int count = object.componentCount();
        mObject = &object;
        mFound = found;
        mNone = found == nullptr;
        mLastWhenNone = mNone && count > 0 ? &object.component(count - 1) : nullptr;
        return found;
    }

    mutable Ref<const SceneObject> mObject;  // the object asked about last
    mutable Ref<T> mFound;
    mutable bool mNone = false;
    mutable Ref<Component> mLastWhenNone;
};

}  // namespace engine
