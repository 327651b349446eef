#include "toys/uv_scroller.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <cmath>

namespace tw {
namespace {

// A repeating texture looks the same one whole texture on; an offset kept
// small keeps its precision after hours.
float wrap(float value) {
    const float wrapped = value - std::floor(value);
    return wrapped < 1.0f ? wrapped : 0.0f;
}

}  // namespace

void UVScroller::awake() {
    engine::Renderer* renderer = getComponent<engine::Renderer>();
    if (renderer) mMaterial = cUseSharedMaterial ? renderer->sharedMaterial() : renderer->material();
    if (!mMaterial)
        engine::Log::warning("[UVScroller] " + sceneObject().name() + " has no renderer material; nothing scrolls");
}

void UVScroller::update() {
    if (!mMaterial) return;
    const float step = engine::Time::deltaTime() * 50.0f;
    mOffset = engine::Vector2(wrap(mOffset.x + cScrollSpeedX * step), wrap(mOffset.y + cScrollSpeedY * step));
    mMaterial->setMainTextureOffset(mOffset);
}

// cScrollSpeedX/Y: 1 is 50 textures a second. cUseSharedMaterial: scroll
// the material every renderer using it shares.
void UVScroller::describe(engine::FieldRegistrar<UVScroller>& r) {
    r.field("cScrollSpeedX", &UVScroller::cScrollSpeedX)
        .field("cScrollSpeedY", &UVScroller::cScrollSpeedY)
        .field("cUseSharedMaterial", &UVScroller::cUseSharedMaterial);
}

}  // namespace tw
