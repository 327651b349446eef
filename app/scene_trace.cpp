/*
 * Turns scene observer callbacks into trace lines, filing scenes under "scene" and objects under
 * "object". Loading a scene named Title gives "scene: loaded Title" after the frame number.
 */
#include "app/scene_trace.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace app {

void SceneTrace::sceneLoaded(const engine::Scene& scene) { mTrace.line("scene", "loaded " + scene.name()); }
void SceneTrace::sceneUnloaded(const engine::Scene& scene) { mTrace.line("scene", "unloaded " + scene.name()); }
void SceneTrace::objectCreated(const engine::SceneObject& object) { mTrace.line("object", "created " + object.name()); }
void SceneTrace::objectDestroyed(const engine::SceneObject& object) {
    mTrace.line("object", "destroyed " + object.name());
}

}  // namespace app
