/*
 * Fills a component registry with the ball's types; BallModule calls it while it is being
 * constructed.
 */
#include "ball/ball_components.h"

#include "ball/follow_tracking_camera.h"
#include "ball/rumbball.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "ball/rumblet_manager.h"
#include "ball/replay_manager.h"
#include "ball/walker_character.h"
#include "ball/walker_control.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace tw {

// The strings are the keys scene data uses, so a class can be renamed freely, but changing a
// string cuts existing data off from its type.
void registerBallComponents(engine::ComponentRegistry& registry) {
    registry.add<Rumblet>("Rumblet");
    registry.add<RumbletCam>("RumbletCam");
    registry.add<RumbletManager>("RumbletManager");
    registry.add<ReplayManager>("ReplayManager");
    registry.add<FollowTrackingCamera>("FollowTrackingCamera");
    registry.add<WalkerCharacter>("WalkerCharacter");
    registry.add<WalkerControl>("WalkerControl");
    registry.add<Rumbball>("Rumbball");
}

}  // namespace tw
