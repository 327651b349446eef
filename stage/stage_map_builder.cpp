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

int slotOf(int stage) { return stage == StageManager::cHomeStage ? 0 : stage; }

bool hasIconSlot(int stage) {
    const int slot = slotOf(stage);
    return (slot >= 0 && slot <= StageManager::cSkipStage) || (slot >= 1000 && slot <= StageManager::cMaxStage);
}

const engine::Template* findTemplate(engine::SceneManager& scenes, const char* name) {
    const engine::Template* found = scenes.library().getTemplate(name);
    if (!found || !found->loaded()) {
        engine::Log::error(std::string("[StageMapBuilder] no template ") + name + ": the map stays empty");
        return nullptr;
    }
    return found;
}

void placeIcon(engine::SceneObject& icon, engine::Vector2 at, int stage) {
    if (auto* rect = icon.getComponent<engine::RectTransform>()) rect->setAnchoredPosition(at);
    if (engine::Transform* label = icon.transform().find("SubText")) {
        if (auto* text = label->sceneObject().getComponent<engine::TextLabel>()) {
            text->setText(StageMapBuilder::iconLabel(stage));
        }
    }
}

void placeRoute(engine::SceneObject& route, engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 along = to - from;
    const float length = engine::sqrt(along.x * along.x + along.y * along.y);
    if (auto* rect = route.getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition((from + to) * 0.5f);
        rect->setSizeDelta({std::max(length - StageMapBuilder::cIconSize, 0.0f), rect->sizeDelta().y});
        rect->setRotationZ(engine::atan2(along.y, along.x) * engine::cRad2Deg);
    }
}

}  // namespace

std::string StageMapBuilder::iconLabel(int stage) {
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
    for (int i = 0; i < maps.childCount(); ++i) {
        engine::Transform& child = maps.child(i);
        if (&child != routes && child.sceneObject().name() != engine::format("Stage{0:D4}", 0)) over.push_back(&child);
    }
    for (const auto& [number, stage] : table.stages()) {
        if (!stage.icon) continue;
        if (!hasIconSlot(number)) {
            engine::Log::warning(engine::format("[StageMapBuilder] stage {0} has a place but no icon slot", number));
            continue;
        }
        const std::string name = engine::format("Stage{0:D4}", slotOf(number));
        engine::Transform* icon = maps.find(name);
        engine::SceneObject* made =
            icon ? &icon->sceneObject() : scenes.instantiate(*iconSource, {.parent = &maps, .name = name});
        if (made) placeIcon(*made, *stage.icon, number);
    }
    for (const auto& [number, stage] : table.stages()) {
        for (const std::int32_t next : stage.next) {
            const StageRouteTable::Stage* to = table.find(next);
            if (!stage.icon || next == StageManager::cHomeStage || !to || !to->icon) continue;
            engine::SceneObject* made = scenes.instantiate(
                *routeSource,
                {.parent = routes, .name = engine::format("Route{0:D4}_{1:D4}", slotOf(number), slotOf(next))});
            if (!made) continue;
            placeRoute(*made, *stage.icon, *to->icon);
            if (auto* route = made->getComponent<UIStageRoute>()) {
                route->From = slotOf(number);
                route->To = slotOf(next);
            }
        }
    }
    for (engine::Transform* child : over) child->setAsLastSibling();
}

}  // namespace tw
