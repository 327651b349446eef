#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace engine {

// A new object of that name, kept across scenes, carrying a new C: how a
// module makes a service that lives for the whole run.
template <class C>
C& createKeptComponent(SceneManager& scenes, std::string name) {
    SceneObject& object = scenes.createObject(std::move(name));
    C& made = object.addComponent<C>();
    scenes.keepAcrossScenes(object);
    return made;
}

}  // namespace engine
