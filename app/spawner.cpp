/*
 * Runs one coroutine that waits and then copies the template, round after round, until the count
 * is reached.
 */
#include "app/spawner.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace app {

void Spawner::start() {
    // seq_Spawn dereferences mTemplate without a check of its own, so it must not start without
    // one.
    if (!mTemplate) {
        engine::Log::warning("[Spawner] '" + sceneObject().name() + "' has no template");
        return;
    }
    [[maybe_unused]] engine::SequenceHandle spawning = startSequence(seq_Spawn(), "seq_Spawn");
}

engine::Sequence Spawner::seq_Spawn() {
    for (int n = 1; n <= mCount; ++n) {
        // The wait comes before the copy: an interval of 2 and a count of 3 give copies after 2, 4
        // and 6 seconds.
        co_await engine::wait::seconds(mInterval);
        engine::Placement placement;
        // Looked up again for each copy, so a parent lost midway makes the later copies roots.
        placement.parent = mParent ? &mParent->transform() : nullptr;
        placement.name = mTemplate->name() + " " + std::to_string(n);
        sceneObject().manager().instantiate(*mTemplate, placement);
    }
}

void Spawner::describe(engine::FieldRegistrar<Spawner>& r) {
    r.field("mTemplate", &Spawner::mTemplate)
        .field("mParent", &Spawner::mParent)
        .field("mInterval", &Spawner::mInterval)
        .field("mCount", &Spawner::mCount);
}

}  // namespace app
