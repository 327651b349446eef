/*
 * Decides which graphic and which button a screen point belongs to. drawOrder sorts the enabled
 * root canvases from bottom to top by a DrawKey, and raycast goes through their graphics in that
 * order, keeping the last one that isCandidate accepts. handlerOf then finds the button for the
 * winner; isCandidate uses the same search, so the touch area tested is that of the button
 * reported.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The defaulted comparison goes member by member in declaration order, so moving a member changes
// which canvas is on top. Places compare lexicographically, and a parent's place, being a prefix
// of its child's, sorts below it.
struct DrawKey {
    int group = 0;  // overlay above the rest
    int sortingOrder = 0;
    // Scene, then sibling index per level from the root: document order.
    std::vector<std::int64_t> place;
    auto operator<=>(const DrawKey&) const = default;
};

std::vector<std::int64_t> documentPlace(const SceneObject& object, const SceneManager& scenes) {
    std::vector<std::int64_t> place;
    // Indices are gathered from the object upwards and reversed at the end. An object at index 2
    // under a root at index 1, in a scene of rank 7, gathers 2, 1, 7 and returns 7, 1, 2.
    for (const Transform* t = &object.transform(); t; t = t->parent()) place.push_back(t->siblingIndex());
    // Scenes draw in load order, and a later scene's roots were made later;
    // the set kept across scenes comes last, as in every lookup.
    const Scene* scene = object.scene();
    std::int64_t sceneRank = 0;
    if (scene == &scenes.keptScene()) {
        // The largest rank puts the kept scene after the others, whatever ids their roots have.
        sceneRank = std::numeric_limits<std::int64_t>::max();
    } else if (scene && !scene->roots().empty()) {
        sceneRank = scene->roots().front()->id();
    }
    place.push_back(sceneRank);
    std::reverse(place.begin(), place.end());
    return place;
}

// One disabled canvas on the object or anywhere above it is enough to rule the graphic out, even
// when a nearer canvas is enabled.
bool canvasesEnabled(const Graphic& graphic) {
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        for (const Canvas* canvas : t->sceneObject().getComponents<Canvas>()) {
            if (!canvas->enabled()) return false;
        }
    }
    return true;
}

}  // namespace

UiRaycaster::UiRaycaster(const CanvasRegistry& canvases, const SceneManager& scenes)
    : mCanvases(canvases), mScenes(scenes) {}

std::vector<Canvas*> UiRaycaster::drawOrder() const {
    std::vector<std::pair<DrawKey, Canvas*>> keyed;
    for (const Ref<Canvas>& entry : mCanvases.canvases()) {
        Canvas* canvas = entry.get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const int group = canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
        keyed.push_back({{group, canvas->sortingOrder(), documentPlace(canvas->sceneObject(), mScenes)}, canvas});
    }
    // Only the keys are compared, not the pointers, and canvases with equal keys keep their
    // registry order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> order;
    for (const auto& [key, canvas] : keyed) order.push_back(canvas);
    return order;
}

UiHit UiRaycaster::raycast(Vector2 screenPoint) const {
    UiHit top;
    for (const Canvas* canvas : drawOrder()) {
        for (Graphic* graphic : canvas->sceneObject().getComponentsInChildren<Graphic>(false)) {
            // Later graphics draw above earlier ones, so each match replaces the one before and
            // the loop must run to the end.
            if (isCandidate(*graphic, screenPoint)) top.graphic = graphic;
        }
    }
    if (top.graphic) top.button = handlerOf(top.graphic->sceneObject());
    return top;
}

// A disabled or inactive button does not end the search; the next one up can still take the
// events.
ButtonBase* UiRaycaster::handlerOf(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (ButtonBase* button : t->sceneObject().getComponents<ButtonBase>()) {
            if (button->isActiveAndEnabled()) return button;
        }
    }
    return nullptr;
}

bool UiRaycaster::isCandidate(const Graphic& graphic, Vector2 screenPoint) const {
    if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled() || !canvasesEnabled(graphic)) return false;
    const ButtonBase* button = handlerOf(graphic.sceneObject());
    // On the button's own object the touch area decides alone, so a point outside the graphic's
    // rect can still hit.
    if (button && &button->sceneObject() == &graphic.sceneObject()) return button->touchAreaContains(screenPoint);
    // Any other graphic needs the point in its own rect and, when a button holds it, in that
    // button's touch area as well.
    return graphic.rectContainsScreenPoint(screenPoint) && (!button || button->touchAreaContains(screenPoint));
}

}  // namespace engine
