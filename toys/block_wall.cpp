#include "toys/block_wall.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace tw {

void BlockWall::invoke() {
    if (mBroken) return;
    mBroken = true;
    if (engine::Collider* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    engine::Log::info("[BlockWall] " + sceneObject().name() + " breaks");
}

}  // namespace tw
