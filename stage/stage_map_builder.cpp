/*
 * Fills the stage map from the route table in two passes, first the icons, then the routes between
 * places that both have one. The templates and the "Routes" object are looked up before anything
 * is made, so a lack of one leaves the map as it was. Nothing here removes earlier icons or
 * routes, so a second build on the same map would add a second set.
 */
#include "stage/stage_map_builder.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/scalar_math.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "stage/stage_manager.h"
#include "stage/stage_route_table.h"
#include "ui/ui_stage_route.h"

#include <algorithm>
#include <vector>

namespace tw {
namespace {

constexpr const char* cHomeIcon = "Stage0000";

// Home has its own number in the table but counts as 0 in object names and route ends, which is
// why its icon is Stage0000.
int slotOf(int stage) { return stage == StageManager::cHomeStage ? 0 : stage; }

// Two ranges have slots, 0 to cSkipStage and 1000 to cMaxStage; a number between them gets no
// icon, only a warning. Home passes as slot 0.
bool hasIconSlot(int stage) {
    const int slot = slotOf(stage);
    return (slot >= 0 && slot <= StageManager::cSkipStage) || (slot >= 1000 && slot <= StageManager::cMaxStage);
}

const engine::Template* findTemplate(engine::SceneManager& scenes, const char* name) {
    const engine::Template* found = scenes.library().getTemplate(name);
    // A template that is known but not loaded counts as missing.
    if (!found || !found->loaded()) {
        engine::Log::error(std::string("[StageMapBuilder] no template ") + name + ": the map stays empty");
        return nullptr;
    }
    return found;
}

// Home's icon is the scene's own, moved; every other icon is made.
void placeIcon(engine::SceneManager& scenes, engine::Transform& maps, const engine::Template& source, int stage,
               engine::Vector2 at) {
    if (!hasIconSlot(stage)) {
        engine::Log::warning(engine::format("[StageMapBuilder] stage {0} has a place but no icon slot", stage));
        return;
    }
    engine::SceneObject* icon = nullptr;
    if (stage == StageManager::cHomeStage) {
        engine::Transform* home = maps.find(cHomeIcon);
        icon = home ? &home->sceneObject() : nullptr;
    } else {
        icon = scenes.instantiate(source, {.parent = &maps, .name = engine::format("Stage{0:D4}", stage)});
        // An icon without a "SubText" label is still placed; it just keeps its template's text.
        engine::Transform* label = icon ? icon->transform().find("SubText") : nullptr;
        if (auto* text = label ? label->sceneObject().getComponent<engine::TextLabel>() : nullptr) {
            text->setText(StageMapBuilder::iconLabel(stage));
        }
    }
    if (auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr) rect->setAnchoredPosition(at);
}

struct End {
    int stage;
    engine::Vector2 at;
};

void placeRoute(engine::SceneManager& scenes, engine::Transform& routes, const engine::Template& source, End from,
                End to) {
    // A route from home to stage 12 is named Route0000_0012.
    const std::string name = engine::format("Route{0:D4}_{1:D4}", slotOf(from.stage), slotOf(to.stage));
    engine::SceneObject* made = scenes.instantiate(source, {.parent = &routes, .name = name});
    if (!made) return;
    // The route is a bar centred between the icons and turned along the line joining them. From
    // (0, 0) to (300, 400) the length is 500, the centre (150, 200), the width 500 - 100 = 400 and
    // the angle about 53 degrees.
    const engine::Vector2 along = to.at - from.at;
    const float length = engine::sqrt(along.x * along.x + along.y * along.y);
    if (auto* rect = made->getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition((from.at + to.at) * 0.5f);
        // Half an icon comes off each end; icons closer than cIconSize would give a negative
        // width, so it stops at 0.
        rect->setSizeDelta({std::max(length - StageMapBuilder::cIconSize, 0.0f), rect->sizeDelta().y});
        rect->setRotationZ(engine::atan2(along.y, along.x) * engine::cRad2Deg);
    }
    if (auto* route = made->getComponent<UIStageRoute>()) {
        route->From = slotOf(from.stage);
        route->To = slotOf(to.stage);
    }
}

}  // namespace

std::string StageMapBuilder::iconLabel(int stage) {
    // Stage 12 shows "12" and stage 1003 shows "03".
    return engine::format("{0:00}", stage >= 1000 ? stage % 100 : stage);
}

void StageMapBuilder::build(engine::SceneManager& scenes, engine::Transform& maps, const StageRouteTable& table) {
    const engine::Template* iconSource = findTemplate(scenes, cIconTemplate);
    const engine::Template* routeSource = findTemplate(scenes, cRouteTemplate);
    engine::Transform* routes = maps.find("Routes");
    if (!iconSource || !routeSource || !routes) return;
    // What the map holds besides its routes and home (the marker, the flag
    // animation) stays drawn over the icons made here.
    std::vector<engine::Transform*> over;
    // Gathered before any icon is made, as the new icons become children of the same object and
    // would be picked up too.
    for (int i = 0; i < maps.childCount(); ++i) {
        engine::Transform& child = maps.child(i);
        if (&child != routes && child.sceneObject().name() != cHomeIcon) over.push_back(&child);
    }
    for (const auto& [number, stage] : table.stages()) {
        if (stage.icon) placeIcon(scenes, maps, *iconSource, number, *stage.icon);
    }
    for (const auto& [number, stage] : table.stages()) {
        for (const std::int32_t next : stage.next) {
            const StageRouteTable::Stage* to = table.find(next);
            // A goal whose stage has no row or no icon is passed over without a warning.
            if (stage.icon && next != StageManager::cHomeStage && to && to->icon) {
                placeRoute(scenes, *routes, *routeSource, {number, *stage.icon}, {next, *to->icon});
            }
        }
    }
    // Moving them in the order they were gathered keeps their order among themselves.
    for (engine::Transform* child : over) child->setAsLastSibling();
}

}  // namespace tw
