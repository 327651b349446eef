#pragma once

#include "core/effect_instance.h"
#include "core/effect_kind.h"
#include "core/effect_pool.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Template;
}

namespace tw {

// Short particle effects from a pool per kind: an emit restarts the copy
// whose turn it is, at a place or following a target for a while. Lives on
// "_EffectManager", which survives scene changes.
class EffectManager : public engine::Component {
public:
    static constexpr int cEffectMax = int(EffectKind::Max);
    static const engine::Quaternion cSnowRotation;

    static void describe(engine::FieldRegistrar<EffectManager>& r);

    // Copies per kind, in kind order.
    static constexpr int cPoolSizes[cEffectMax] = {3, 1, 2, 2, 1, 1, 5};

    void emit(EffectKind kind, engine::Vector3 position);
    void emit(EffectKind kind, engine::Vector3 position, engine::Quaternion rotation);
    // Keeps the copy at the target's position plus offset (world axes) for
    // duration seconds of game time; position is not used.
    void emitFollow(EffectKind kind, engine::Vector3 position, engine::Quaternion rotation,
                    engine::SceneObject& target, engine::Vector3 offset, float duration);

    // Null before the pools are built or for a kind without one.
    EffectPool* pool(EffectKind kind);

    // Indexed by EffectKind.
    std::vector<const engine::Template*> pfEffectList = std::vector<const engine::Template*>(cEffectMax);
    // What the ball gives the buildings between its camera and itself, and gives back.
    std::shared_ptr<engine::Material> BuildingDefault;
    std::shared_ptr<engine::Material> BuildingTransparent;

protected:
    void awake() override;
    void start() override;

private:
    void createPool(EffectKind kind, int count);
    // Switched off, so switching it on again starts the effect from its beginning.
    EffectInstance* takeNext(EffectKind kind);
    engine::Sequence followTarget(engine::Ref<engine::SceneObject> target, engine::Vector3 offset,
                                  EffectInstance instance, float duration);

    engine::Transform* mTransform = nullptr;
    std::vector<std::optional<EffectPool>> mPools = std::vector<std::optional<EffectPool>>(cEffectMax);
    bool mPoolsBuilt = false;
    bool mEarlyEmitLogged = false;
};

}  // namespace tw
