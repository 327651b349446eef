/*
 * Runs a sequence from start that waits, places one copy of the template, and repeats until the
 * count is reached.
 */
#include "engine/scene/spawner.h"

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {

void Spawner::start() {
    if (!mTemplate) {
        Log::warning("[Spawner] '" + sceneObject().name() + "' has no template");
        return;
    }
    [[maybe_unused]] SequenceHandle spawning = startSequence(seq_Spawn(), "seq_Spawn");
}

Sequence Spawner::seq_Spawn() {
    for (int n = 1; n <= mCount; ++n) {
        // The wait comes first: interval 2 and count 3 give copies about 2, 4 and 6 seconds after
        // start.
        co_await wait::seconds(mInterval);
        Placement placement;
        placement.parent = mParent ? &mParent->transform() : nullptr;
        placement.name = mTemplate->name() + " " + std::to_string(n);
        sceneObject().manager().instantiate(*mTemplate, placement);
    }
}

}  // namespace engine
