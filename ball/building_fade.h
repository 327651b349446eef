#pragma once

#include "engine/base/ref.h"
#include "engine/physics/physics_hit.h"

#include <array>
#include <memory>
#include <span>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace tw {

// The buildings drawn transparent because they stand between the camera and
// the ball: two fixed tables of (object id, renderer), so a step allocates
// nothing. A destroyed building drops out when its renderer's Ref empties.
class BuildingFade {
public:
    static constexpr int cSlots = 8;

    // One step: the ray's hits block this step; those newly blocking turn
    // transparent, those no longer blocking get the default back.
    void update(std::span<const engine::PhysicsHit> hits, const std::shared_ptr<engine::Material>& transparent,
                const std::shared_ptr<engine::Material>& opaque);
    // Gives every faded building the default material and forgets it.
    void restore(const std::shared_ptr<engine::Material>& opaque);

    int fadedCount() const { return mFadedCount; }
    bool isFaded(int objectId) const { return find(mFaded, mFadedCount, objectId) >= 0; }

private:
    struct Entry {
        int id = 0;
        engine::Ref<engine::Renderer> renderer;
    };
    using Table = std::array<Entry, cSlots>;

    static int find(const Table& table, int count, int id);

    Table mFaded{};
    Table mBlocking{};
    int mFadedCount = 0;
    int mBlockingCount = 0;
};

}  // namespace tw
