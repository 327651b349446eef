/*
 * Switches a wall between whole and broken. awake() gathers the pieces and the collider once, and
 * invoke() and reset() then drive that same set in opposite directions, so pieces added later take
 * no part.
 */
#include "toys/block_wall.h"

#include "bosses/tobichili_kun.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace tw {

void BlockWall::awake() {
    for (TobichiliKun* piece : sceneObject().getComponentsInChildren<TobichiliKun>(false))
        mTobichiliKuns.emplace_back(piece);
    mCollider = getComponent<engine::Collider>();
    if (!mCollider) engine::Log::warning("[BlockWall] " + sceneObject().name() + " has no collider; it blocks nothing");
}

// Has no check on mBroken, so a repeated call invokes the pieces again. Pieces that have gone are
// skipped.
void BlockWall::invoke() {
    mBroken = true;
    for (const engine::Ref<TobichiliKun>& piece : mTobichiliKuns) {
        if (TobichiliKun* p = piece.get()) p->invoke();
    }
    if (engine::Collider* collider = mCollider.get()) collider->setEnabled(false);
    engine::Log::info("[BlockWall] " + sceneObject().name() + " breaks");
}

void BlockWall::reset() {
    mBroken = false;
    for (const engine::Ref<TobichiliKun>& piece : mTobichiliKuns) {
        if (TobichiliKun* p = piece.get()) p->reset();
    }
    if (engine::Collider* collider = mCollider.get()) collider->setEnabled(true);
}

}  // namespace tw
