#include "ball/rumblet.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "stage/goal_star.h"
#include "stage/sequence_data.h"
#include "toys/toy_base.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>

namespace tw {

void Rumblet::setRumbletData(const CharaRecord& record) {
    mData = record;
    mRumbletID = record.id;
}

void Rumblet::copyState(const Rumblet& other) {
    transform().setPositionAndRotation(other.transform().position(), other.transform().rotation());
    mState = other.mState;
    mPrevPos = other.mPrevPos;
    mLastPos = other.mLastPos;
    mShootRotate = other.mShootRotate;
}

void Rumblet::resolveSink() {
    constexpr float cProbeHeight = 1.0f;
    constexpr float cProbeLength = 3.0f;
    const engine::Vector3 from = transform().position() + engine::Vector3(0.0f, cProbeHeight, 0.0f);
    const std::optional<engine::PhysicsHit> ground = engine::Physics::raycast(
        from, engine::Vector3(0.0f, -1.0f, 0.0f), cProbeLength, cGroundMask, engine::QueryTriggers::Ignore);
    if (!ground) return;
    transform().setPosition(ground->point + engine::Vector3(0.0f, CharaRecord::getRadius(mData.size), 0.0f));
}

void Rumblet::fixRigidBody() {
    engine::RigidBody* body = getComponent<engine::RigidBody>();
    if (!body) return;
    body->setKinematic(true);
    body->setVelocity(engine::Vector3(0.0f));
    body->setAngularVelocity(engine::Vector3(0.0f));
}

void Rumblet::setVisible(bool visible) {
    if (engine::MeshRenderer* mesh = getComponent<engine::MeshRenderer>()) mesh->setEnabled(visible);
    if (mDecoration) mDecoration->setActive(visible);
}

bool Rumblet::isWaterSkill() const {
    switch (mData.skill) {
        case SkillID::Waterwalk:
        case SkillID::Icewalk:
        case SkillID::WaterBomb:
        case SkillID::WaterCrash:
            return true;
        default:
            return false;
    }
}

void Rumblet::destroy() { sceneObject().manager().destroy(sceneObject()); }

// ---- What the toys use ----

World* Rumblet::getWorld() const { return GameUtility::findComponent<World>(sceneObject().manager(), "_World"); }

AudioManager* Rumblet::getAudio() const {
    World* world = getWorld();
    return world ? world->getAudio() : nullptr;
}

void Rumblet::rotate(engine::Vector3 axis, float degrees) { transform().rotate(axis, degrees, engine::Space::World); }

void Rumblet::setScale(float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const float small = CharaRecord::getInnerScale(mData.size);
    transform().setLocalScale(small + (1.0f - small) * clamped);
}

void Rumblet::releaseRigidBody() {
    engine::RigidBody* body = getComponent<engine::RigidBody>();
    if (!body || !body->isKinematic()) return;
    body->setKinematic(false);
    // A body carried by code would keep the speed of its last carry.
    body->setVelocity(engine::Vector3(0.0f));
    body->setAngularVelocity(engine::Vector3(0.0f));
}

void Rumblet::shoot(engine::Vector3 force, engine::Quaternion rotation, float torque) {
    releaseRigidBody();
    engine::RigidBody* body = getComponent<engine::RigidBody>();
    if (!body) return;
    body->addForce(engine::rotate(rotation, force), engine::ForceMode::VelocityChange);
    body->addAngularVelocityChange(engine::rotate(rotation, engine::Vector3(1.0f, 0.0f, 0.0f)) * torque);
}

void Rumblet::addForce(engine::Vector3 force) {
    if (engine::RigidBody* body = getComponent<engine::RigidBody>()) body->addForce(force, engine::ForceMode::Impulse);
}

void Rumblet::gameClear(int nextStage) {
    mState = CharaState::Freeze;
    fixRigidBody();
    if (World* world = getWorld()) world->finishStage(nextStage);
}

void Rumblet::onTriggerEnter(engine::Collider& other) {
    if (mState != CharaState::Shoot) return;
    const std::string& tag = other.tag();
    if (tag.find("Toy") != std::string::npos) {
        bindToy(other);
    } else if (tag == "ItemStar") {
        reachGoal(other);
    }
}

void Rumblet::bindToy(engine::Collider& other) {
    if (mToyState != ToyState::None) return;
    // The rail toy and its arm come with the heavy toys.
    if (other.tag().find("ToyRail") != std::string::npos) return;
    ToyBase* toy = other.getComponent<ToyBase>();
    if (!toy) {
        engine::Log::warning("[Rumblet] " + other.sceneObject().name() + " is a toy without a toy component");
        return;
    }
    const ToyState state = toy->startBind(*this, -1, -1);
    if (state == ToyState::None) return;
    fixRigidBody();
    mToyState = state;
}

void Rumblet::reachGoal(engine::Collider& other) {
    GoalStar* star = other.getComponent<GoalStar>();
    if (!star) {
        engine::Log::warning("[Rumblet] " + other.sceneObject().name() + " is tagged ItemStar without a goal star");
        return;
    }
    star->raiseUp();
    if (star->isStarDrop()) SequenceData::GetInstance().gainStardrop();
    if (AudioManager* audio = getAudio()) audio->playSE(SoundEffect::Star);
    gameClear(star->getNextStage());
}

void Rumblet::describe(engine::FieldRegistrar<Rumblet>& r) {
    r.field("RumbletID", &Rumblet::mRumbletID);
}

}  // namespace tw
