/*
 * Checks requests made on one object and forwards activation and component changes to its
 * SceneManager; a refused layer or another object's component is logged and changes nothing.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"

namespace engine {

SceneObject::SceneObject(SceneManager& manager, int id, std::string name)
    : mManager(manager), mId(id), mName(std::move(name)), mTransform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warning("[SceneObject] layer " + std::to_string(layer) + " of '" + mName + "' is outside 0..31");
        return;
    }
    mLayer = layer;
    // No placement changed, but the stamp is how readers of change stamps, such as physics, learn
    // of the new layer.
    mTransform.markChanged();
}

void SceneObject::setActive(bool active) { mManager.setActive(*this, active); }

Scene* SceneObject::scene() const {
    // Climbs to the root at each call, so descendants hold no scene pointer that could go stale
    // when their tree moves.
    const SceneObject* root = this;
    while (root->mTransform.parent()) root = &root->mTransform.parent()->sceneObject();
    return root->mScene;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    return mManager.attachComponent(*this, std::move(component));
}

void SceneObject::removeComponent(Component& component) {
    if (component.mObject != this) {
        Log::warning("[SceneObject] removeComponent: the component is not on '" + mName + "'");
        return;
    }
    mManager.destroy(component);
}

}  // namespace engine
