/*
 * Shows effects by reusing pooled copies instead of creating one per emit. awake stores the parent
 * transform, start builds a pool for each kind that has a template, and emits work only after
 * that. Each emit gets a copy from takeNext, already switched off, then places it and switches it
 * on. emitFollow also starts a sequence that moves the copy with its target.
 */
#include "core/effect_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/template.h"
#include "engine/sequence/wait.h"

namespace tw {

using engine::Quaternion;
using engine::Vector3;

const Quaternion EffectManager::cSnowRotation = engine::euler(Vector3(-90.0f, 180.0f, 0.0f));

void EffectManager::awake() { mTransform = &transform(); }

void EffectManager::start() {
    for (int kind = 0; kind < cEffectMax; ++kind) createPool(EffectKind(kind), cPoolSizes[kind]);
    mPoolsBuilt = true;
}

void EffectManager::createPool(EffectKind kind, int count) {
    // The list is a registered field and may hold fewer entries than there are kinds, so its size
    // is checked before indexing. A kind without a template keeps an empty slot, and pool returns
    // null for it.
    const engine::Template* source = std::size_t(kind) < pfEffectList.size() ? pfEffectList[std::size_t(kind)] : nullptr;
    if (!source) {
        engine::Log::warning(engine::format("[EffectManager] no template for {0}; its emits show nothing", enumName(kind)));
        return;
    }
    // The copies become children of this object, so they stay with it and not with the scene of
    // whoever emits.
    mPools[std::size_t(kind)].emplace(*source, *mTransform, count);
}

EffectPool* EffectManager::pool(EffectKind kind) {
    if (int(kind) < 0 || int(kind) >= cEffectMax) return nullptr;
    auto& slot = mPools[std::size_t(kind)];
    return slot ? &*slot : nullptr;
}

EffectInstance* EffectManager::takeNext(EffectKind kind) {
    if (!mPoolsBuilt) {
        if (!mEarlyEmitLogged) {
            engine::Log::warning("[EffectManager] emit before the pools are built; nothing shown");
            mEarlyEmitLogged = true;
        }
        return nullptr;
    }
    EffectPool* kindPool = pool(kind);
    if (!kindPool) return nullptr;
    EffectInstance* next = kindPool->getNext();
    // A copy still showing is cut short, because switching on an object that is already on would
    // not restart it. Jump has 3 copies, so a fourth emit takes the first one again.
    if (next && next->isActive()) next->setActive(false);
    return next;
}

// Each copy is placed before it is switched on, so its effect starts where it shows.
void EffectManager::emit(EffectKind kind, Vector3 position) {
    EffectInstance* next = takeNext(kind);
    if (!next) return;
    next->setPosition(position);
    next->setActive(true);
}

void EffectManager::emit(EffectKind kind, Vector3 position, Quaternion rotation) {
    EffectInstance* next = takeNext(kind);
    if (!next) return;
    next->setPose(position, rotation);
    next->setActive(true);
}

void EffectManager::emitFollow(EffectKind kind, Vector3, Quaternion rotation, engine::SceneObject& target,
                               Vector3 offset, float duration) {
    EffectInstance* next = takeNext(kind);
    if (!next) return;
    // Set once; the sequence changes only the position, so the copy does not turn with its target.
    next->setRotation(rotation);
    // The first step places the copy inside this call.
    [[maybe_unused]] engine::SequenceHandle following =
        startSequence(followTarget(engine::Ref<engine::SceneObject>(&target), offset, *next, duration), "followTarget");
    next->setActive(true);
}

engine::Sequence EffectManager::followTarget(engine::Ref<engine::SceneObject> target, Vector3 offset,
                                             EffectInstance instance, float duration) {
    // With a duration of zero or less the loop never runs, and the copy stays where it last was.
    const float endTime = engine::Time::time() + duration;  // seconds of game time
    while (endTime > engine::Time::time()) {
        // The target may be destroyed between frames, so it is checked before each use. Whether
        // the follow ends here or by time, the copy is left on at its last position.
        if (!target) co_return;
        instance.setPosition(target->transform().position() + offset);
        co_await engine::wait::frame();
    }
}

void EffectManager::describe(engine::FieldRegistrar<EffectManager>& r) {
    r.field("pfEffectList", &EffectManager::pfEffectList)
        .field("BuildingDefault", &EffectManager::BuildingDefault)
        .field("BuildingTransparent", &EffectManager::BuildingTransparent);
}

}  // namespace tw
