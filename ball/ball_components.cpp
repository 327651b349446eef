#include "ball/ball_components.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "ball/rumblet_manager.h"
#include "ball/replay_manager.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void registerBallComponents(engine::ComponentRegistry& registry) {
    registry.add<Rumblet>("Rumblet");
    registry.add<RumbletCam>("RumbletCam");
    registry.add<RumbletManager>("RumbletManager");
    registry.add<ReplayManager>("ReplayManager");
}

}  // namespace tw
