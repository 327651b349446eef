/*
 * Finds a route's images once in awake and later swaps their sprites or toggles the whole object.
 * The targets are held as Refs and checked before each use, so calls made before awake or after an
 * image is destroyed skip it.
 */
#include "ui/ui_stage_route.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace tw {

void UIStageRoute::awake() {
    routeObject = &sceneObject();
    routeImage = getComponent<engine::Image>();
    if (!routeImage) engine::Log::error("[UIStageRoute] '" + sceneObject().name() + "' has no route image");
    // Collected only here: an image added or activated later is not in the list and keeps its
    // sprite.
    for (engine::Image* image : sceneObject().getComponentsInChildren<engine::Image>(false)) routeImages.emplace_back(image);
}

void UIStageRoute::setSprites(const engine::Sprite& line, const engine::Sprite& rest) {
    for (const engine::Ref<engine::Image>& image : routeImages) {
        if (engine::Image* live = image.get()) live->setSprite(rest);
    }
    if (engine::Image* own = routeImage.get()) own->setSprite(line);
}

void UIStageRoute::setActive(bool active) {
    if (engine::SceneObject* object = routeObject.get()) object->setActive(active);
}

void UIStageRoute::describe(engine::FieldRegistrar<UIStageRoute>& r) {
    r.field("From", &UIStageRoute::From).field("To", &UIStageRoute::To);
}

}  // namespace tw
