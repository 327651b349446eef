/*
 * Keeps a list of faded buildings from one step to the next and compares it with the current ray
 * hits. Hits move out of the faded table into the blocking table, whatever stays behind is
 * restored, and the blocking table then becomes the faded one. With A and B faded and hits on B
 * and C, C turns transparent, A turns opaque and B is left alone.
 */
#include "ball/building_fade.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace tw {

int BuildingFade::find(const Table& table, int count, int id) {
    for (int i = 0; i < count; ++i) {
        if (table[std::size_t(i)].id == id) return i;
    }
    return -1;
}

void BuildingFade::update(std::span<const engine::PhysicsHit> hits,
                          const std::shared_ptr<engine::Material>& transparent,
                          const std::shared_ptr<engine::Material>& opaque) {
    mBlockingCount = 0;
    for (const engine::PhysicsHit& hit : hits) {
        // Once the slots are full, further hits are ignored, and a faded building among them is
        // restored below.
        if (mBlockingCount == cSlots) break;
        engine::SceneObject* object = hit.object();
        if (!object) continue;
        const int id = object->id();
        // One object can be hit more than once; it must take only one slot.
        if (find(mBlocking, mBlockingCount, id) >= 0) continue;
        engine::Renderer* renderer = object->getComponent<engine::Renderer>();
        if (!renderer) continue;
        if (const int faded = find(mFaded, mFadedCount, id); faded >= 0) {
            // Stays transparent: out of the faded table so the restore below passes it by.
            mFaded[std::size_t(faded)] = mFaded[std::size_t(--mFadedCount)];
            // The last live entry has filled the gap, so its old slot is cleared.
            mFaded[std::size_t(mFadedCount)] = Entry{};
        } else {
            renderer->setSharedMaterial(transparent);
        }
        mBlocking[std::size_t(mBlockingCount++)] = Entry{id, engine::Ref<engine::Renderer>(renderer)};
    }
    // Must run before the copy below, which overwrites the entries still to be restored.
    restore(opaque);
    for (int i = 0; i < mBlockingCount; ++i) mFaded[std::size_t(i)] = mBlocking[std::size_t(i)];
    mFadedCount = mBlockingCount;
}

void BuildingFade::restore(const std::shared_ptr<engine::Material>& opaque) {
    for (int i = 0; i < mFadedCount; ++i) {
        Entry& entry = mFaded[std::size_t(i)];
        if (entry.renderer) entry.renderer->setSharedMaterial(opaque);
        entry = Entry{};
    }
    mFadedCount = 0;
}

}  // namespace tw
