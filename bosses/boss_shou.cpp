/*
 * Looks up "EventCamera00" once on waking and switches it off, so that enableEventCamera can
 * switch it on later; awake has to run first.
 */
#include "bosses/boss_shou.h"

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace tw {

void BossShou::awake() {
    mEventCamera = sceneObject().manager().findObject("EventCamera00");
    if (engine::SceneObject* camera = mEventCamera.get()) {
        camera->setActive(false);
    } else {
        engine::Log::warning("[BossShou] " + sceneObject().name() +
                             " finds no \"EventCamera00\"; the meeting shows none");
    }
}

void BossShou::enableEventCamera() {
    // Empty when awake found no camera; the call then does nothing and logs nothing.
    if (engine::SceneObject* camera = mEventCamera.get()) {
        camera->setActive(true);
        engine::Log::info("[BossShou] event camera on");
    }
}

}  // namespace tw
