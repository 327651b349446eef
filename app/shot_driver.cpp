/*
 * Shoots the ball named "Pip" at a set velocity when the primary pointer is down. The ball is
 * looked up on each update, so no pointer to it is kept between frames.
 */
#include "app/shot_driver.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/input/input.h"
#include "engine/scene/field_registrar.h"

namespace app {

void ShotDriver::update() {
    tw::Rumblet* ball = tw::GameUtility::findComponent<tw::Rumblet>(sceneObject().manager(), "Pip");
    if (!ball || !engine::Input::primaryPointerDown()) return;
    const tw::CharaState state = ball->getCharaState();
    // A ball already shot or frozen is left alone, so more pointer input cannot restart a shot in
    // flight.
    if (state == tw::CharaState::Shoot || state == tw::CharaState::Freeze) return;
    ball->setCharaState(tw::CharaState::Shoot);
    ball->shoot(mVelocity, engine::identityRotation(), 0.0f);
    engine::Log::info("[ShotDriver] Pip is shot");
}

void ShotDriver::describe(engine::FieldRegistrar<ShotDriver>& r) { r.field("mVelocity", &ShotDriver::mVelocity); }

}  // namespace app
