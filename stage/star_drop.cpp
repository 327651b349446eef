#include "stage/star_drop.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "stage/sequence_data.h"

namespace tw {
namespace {

constexpr std::uint64_t cStardropSpent = 8192;  // progress bit set when a drop is planted

}  // namespace

void StarDrop::awake() {
    if (!ReplaceWithMainStar) return;
    engine::SceneManager& scenes = sceneObject().manager();
    const SequenceData& progress = SequenceData::GetInstance();
    if (progress.getStardrop() != 0 || progress.isProgress(cStardropSpent)) {
        scenes.destroy(sceneObject());
        return;
    }
    if (engine::SceneObject* star = scenes.findObject("Star")) {
        // Renamed first: the look-ups from here on find the drop.
        star->setName("FakeStar");
        scenes.destroy(*star);
    }
    sceneObject().setName("Star");
    if (engine::SceneObject* second = scenes.findObject("StarB")) scenes.destroy(*second);
    engine::Log::info("[StarDrop] A star drop stands in for the star");
}

// ReplaceWithMainStar: false leaves the object alone.
void StarDrop::describe(engine::FieldRegistrar<StarDrop>& r) {
    r.field("ReplaceWithMainStar", &StarDrop::ReplaceWithMainStar);
}

}  // namespace tw
