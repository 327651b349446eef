/*
 * Loads the scene named in LoadSceneName when the component starts, and registers that name as a
 * field.
 */
#include "stage/simple_load_scene.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"

namespace tw {

void SimpleLoadScene::start() { sceneObject().manager().loadScene(LoadSceneName, engine::LoadMode::Single); }

void SimpleLoadScene::describe(engine::FieldRegistrar<SimpleLoadScene>& r) {
    r.field("LoadSceneName", &SimpleLoadScene::LoadSceneName);
}

}  // namespace tw
