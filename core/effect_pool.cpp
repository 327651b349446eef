/*
 * Creates its copies up front and hands them out in a ring. The list never grows after
 * construction, so the pointers from getNext stay valid as long as the pool stays in place.
 */
#include "core/effect_pool.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace tw {

EffectPool::EffectPool(const engine::Template& source, engine::Transform& parent, int count) {
    if (count < 1) {
        engine::Log::warning(engine::format("[EffectPool] a pool of '{0}' needs a copy; asked for {1}", source.name(),
                                            count));
        return;
    }
    engine::SceneManager& scenes = parent.sceneObject().manager();
    engine::Placement placement;
    placement.parent = &parent;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* copy = scenes.instantiate(source, placement);
        if (!copy) continue;  // the template failed to load; already logged
        mInstances.emplace_back(*copy);
        mInstances.back().setActive(false);
    }
    // Counts the copies actually made, not those asked for. If one of 3 fails, the capacity is 2
    // and getNext gives 0, 1, 0 without reaching a gap.
    mCapacity = int(mInstances.size());
}

EffectInstance* EffectPool::getNext() {
    // Also keeps the modulo below from dividing by zero.
    if (mCapacity == 0) return nullptr;
    EffectInstance* next = &mInstances[std::size_t(mNextIndex)];
    mNextIndex = (mNextIndex + 1) % mCapacity;
    return next;
}

}  // namespace tw
