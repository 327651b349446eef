#include "ball/rumblet.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"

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

void Rumblet::describe(engine::FieldRegistrar<Rumblet>& r) {
    r.field("RumbletID", &Rumblet::mRumbletID);
}

}  // namespace tw
