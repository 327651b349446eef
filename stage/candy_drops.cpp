/*
 * Picks one material at random when the object starts and puts it on the object's renderer.
 */
#include "stage/candy_drops.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace tw {

void CandyDrops::start() {
    // Tested before the renderer is looked up, so an empty list gives no warning and the random
    // draw below has at least one index to choose from.
    if (mMaterials.empty()) return;
    engine::Renderer* renderer = getComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::warning("[CandyDrops] " + sceneObject().name() + " has no renderer to show a candy");
        return;
    }
    const int index = engine::Random::range(0, int(mMaterials.size()));
    renderer->setSharedMaterial(mMaterials[std::size_t(index)]);
}

// mMaterials: the looks to pick from; empty keeps the renderer's own.
void CandyDrops::describe(engine::FieldRegistrar<CandyDrops>& r) { r.field("mMaterials", &CandyDrops::mMaterials); }

}  // namespace tw
