/*
 * Finds the stage's theme through the World's stage ID, shades the theme's colour by mTone and
 * applies it to the object. This happens once, at start, so a later change of stage or tone does
 * not repaint it.
 */
#include "stage/theme_color.h"

#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "stage/stage_manager.h"

namespace tw {

engine::Color ThemeColor::toneColor(StageTheme theme, ThemeTone tone) {
    const engine::Color base = StageManager::GetStageColor(theme);
    switch (tone) {
    case ThemeTone::Ground: return base;
    // The last number is the share of black or white mixed in: a channel of 0.8 becomes 0.52 on a
    // wall.
    case ThemeTone::Wall: return engine::lerp(base, engine::Color::black(), 0.35f);
    case ThemeTone::Trim: return engine::lerp(base, engine::Color::white(), 0.45f);
    case ThemeTone::Sky: return engine::lerp(base, engine::Color::white(), 0.6f);
    }
    // Reached only by a tone value outside the four cases.
    return base;
}

void ThemeColor::start() {
    const World* world = GameUtility::findComponentIfAny<World>(sceneObject().manager(), "_World");
    if (!world) return;
    const engine::Color color = toneColor(StageManager::GetStageTheme(world->getStageID()), mTone);
    // Camera and renderer are handled separately, so an object with both gets both.
    if (engine::Camera* camera = getComponent<engine::Camera>()) camera->setBackgroundColor(color);
    if (engine::Renderer* renderer = getComponent<engine::Renderer>()) {
        const auto& material = renderer->material();
        material->setColor({color.r, color.g, color.b, material->color().a});
    }
}

// mTone: the part of the stage the object is.
void ThemeColor::describe(engine::FieldRegistrar<ThemeColor>& r) { r.field("mTone", &ThemeColor::mTone); }

}  // namespace tw
