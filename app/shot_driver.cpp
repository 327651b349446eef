#include "app/shot_driver.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_registrar.h"
#include "stage/field_obj_manager.h"

#include <cmath>

namespace app {
namespace {

bool onGround(const tw::Rumblet& ball) {
    constexpr float cMargin = 0.1f;
    return engine::Physics::raycast(ball.getPos(), engine::Vector3(0.0f, -1.0f, 0.0f), ball.getRadius() + cMargin,
                                    tw::Rumblet::cGroundMask, engine::QueryTriggers::Ignore)
        .has_value();
}

}  // namespace

void ShotDriver::update() {
    tw::Rumblet* ball = tw::GameUtility::findComponent<tw::Rumblet>(sceneObject().manager(), "Pip");
    if (!ball) return;
    engine::RigidBody* body = ball->getComponent<engine::RigidBody>();
    if (!body) return;
    if (ball->getCharaState() != tw::CharaState::Shoot) {
        if (!engine::Input::primaryPointerDown() || ball->getCharaState() == tw::CharaState::Freeze) return;
        ball->setCharaState(tw::CharaState::Shoot);
        ball->shoot(mVelocity, engine::identityRotation(), 0.0f);
        mSlowTime = 0.0f;
        mHasFlown = false;
        engine::Log::info("[ShotDriver] Pip is shot");
        return;
    }
    if (ball->getToyState() != tw::ToyState::None) {
        mSlowTime = 0.0f;
        return;
    }
    const bool grounded = onGround(*ball);
    mHasFlown = mHasFlown || !grounded;
    if (grounded && mHasFlown) body->setVelocity(body->velocity() * (1.0f - mBrake));
    if (engine::length(body->velocity()) >= mRestSpeed) {
        mSlowTime = 0.0f;
        return;
    }
    mSlowTime += engine::Time::deltaTime();
    if (mSlowTime < mRestTime) return;
    ball->fixRigidBody();
    ball->setCharaState(tw::CharaState::Idle);
    const engine::Vector3 at = ball->getPos();
    engine::Log::info(engine::format("[ShotDriver] Pip rests at ({0}, {1}, {2})", std::round(at.x * 10.0f) / 10.0f,
                                     std::round(at.y * 10.0f) / 10.0f, std::round(at.z * 10.0f) / 10.0f));
    if (tw::World* world = ball->getWorld(); world && world->getFieldObjManager()) {
        world->getFieldObjManager()->releaseAllToy();
    }
}

// mVelocity: the shot. mRestSpeed, mRestTime: how slow, how long, for a rest.
// mBrake: the rolling ball's loss of speed a frame.
void ShotDriver::describe(engine::FieldRegistrar<ShotDriver>& r) {
    r.field("mVelocity", &ShotDriver::mVelocity).field("mRestSpeed", &ShotDriver::mRestSpeed).field("mRestTime", &ShotDriver::mRestTime)
        .field("mBrake", &ShotDriver::mBrake);
}

}  // namespace app
