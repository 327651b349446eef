/*
 * Takes a capsule through hold, release, landing and burst, with a character's figure inside.
 * start() holds it at home through reset(), invoke() hands it to physics, and onCollisionEnter()
 * sounds its bounces until it touches a "HomeObj". Landing only clears mAvailable; bang() is a
 * separate step that nothing here calls. For a figure to drop, setInnerChara() must come before
 * bang() and after the last reset(), which destroys the figure.
 */
#include "ball/rumbball.h"

#include "ball/chara_record.h"
#include "ball/rumblet_manager.h"
#include "bosses/tobichili_kun.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/collision.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace tw {
namespace {

constexpr float cBounceVolume = 0.5f;
constexpr float cBouncePitch = -10.0f;
constexpr float cFigureYaw = 80.0f;     // degrees: the figure falls out facing the camera

}  // namespace

void Rumbball::report(std::string_view text) { engine::Log::info("[Rumbball] " + std::string(text)); }

void Rumbball::awake() {
    mBody = getComponent<engine::RigidBody>();
    mAbove = GameUtility::findChildComponent<TobichiliKun>(transform(), "Above");
    mBelow = GameUtility::findChildComponent<TobichiliKun>(transform(), "Below");
    mWorld = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    if (sceneObject().layer() != cCapsuleLayer) {
        engine::Log::warning("[Rumbball] not on layer " + std::to_string(cCapsuleLayer) +
                             ": a figure inside would push it");
    }
    // The rule is for the pair of layers, not for this one object, so it helps only while the
    // capsule is on cCapsuleLayer and the figure on cPlayerLayer.
    engine::Physics::ignoreLayerCollision(cCapsuleLayer, cPlayerLayer);
}

void Rumbball::start() { reset(); }

engine::Vector3 Rumbball::getPos() const { return transform().position(); }

void Rumbball::fixRigidBody() {
    if (!mBody) return;
    mBody->setKinematic(true);
    mBody->setVelocity(engine::Vector3(0.0f));
    mBody->setAngularVelocity(engine::Vector3(0.0f));
}

void Rumbball::reset() {
    // Held before the move, so that physics does not carry the body on from its home position.
    fixRigidBody();
    transform().setPosition(mHomePosition);
    if (mAbove) mAbove->reset();
    if (mBelow) mBelow->reset();
    if (mInner) sceneObject().manager().destroy(*mInner);
}

void Rumbball::invoke() {
    if (mBody) {
        mBody->setKinematic(false);
        // Put home by code, the body would leave at the speed of that jump.
        mBody->setVelocity(engine::Vector3(0.0f));
        mBody->setAngularVelocity(engine::Vector3(0.0f));
    }
    // Stays true until a "HomeObj" is touched. False therefore means either not yet released or
    // already landed, and a caller waiting for the landing has to call invoke() first.
    mAvailable = true;
    report("released");
}

void Rumbball::onCollisionEnter(const engine::Collision& collision) {
    // Contacts before the release and after the landing pass without sound or report.
    if (!mAvailable || !collision.object) return;
    if (collision.object->tag() == "HomeObj") {
        mAvailable = false;
        report("landed on " + collision.object->name());
        return;
    }
    if (mWorld) mWorld->playSE(SoundEffect::Jump00, cBounceVolume, cBouncePitch);
    report("bounce on " + collision.object->name());
}

void Rumbball::bang() {
    fixRigidBody();
    if (mAbove) mAbove->invoke();
    if (mBelow) mBelow->invoke();
    if (mInner) {
        // Sets the world rotation, so the figure faces the same way however the capsule had turned
        // when it stopped.
        mInner->transform().setRotation(engine::angleAxis(cFigureYaw, engine::Vector3(0, 1, 0)));
        // Undoes the inner scale that setInnerChara() gave the figure to sit in the capsule.
        mInner->transform().setLocalScale(engine::Vector3(1.0f));
        if (mInnerBody) mInnerBody->setKinematic(false);
    }
    // Jump00 is also the bounce sound, played above with pitch -10; the burst sets the effect's
    // own pitch to 0.
    if (AudioManager* audio = mWorld ? mWorld->getAudio() : nullptr) audio->setPitch(SoundEffect::Jump00, 0.0f);
    report(mInner ? "burst, the figure drops" : "burst");
}

// Puts a figure of the character at the capsule's centre, at the inner scale of its size. Without
// a world, a manager or a template it returns before mInner is touched. DecorID::Invalid means no
// choice of decoration, so the figure stays as it was created.
void Rumbball::setInnerChara(RumbletID id, DecorID decor) {
    RumbletManager* manager = mWorld ? mWorld->getRumbletManager() : nullptr;
    engine::SceneObject* figure = manager ? manager->createPureRumblet(id, transform(), true) : nullptr;
    if (!figure) {
        engine::Log::warning("[Rumbball] no template of " + std::string(enumName(id)) + ": no figure");
        return;
    }
    mInner = engine::Ref<engine::SceneObject>(figure);
    mInnerBody = figure->getComponent<engine::RigidBody>();
    const BallSize size = RumbletManager::GetData(id).size;
    figure->transform().setLocalPosition(engine::Vector3(0.0f));
    figure->transform().setLocalScale(engine::Vector3(CharaRecord::getInnerScale(size)));
    if (decor != DecorID::Invalid) wearDecor(*figure, id, decor);
    // A model that failed to download is Pip's; the line says whose model shows.
    report("figure " + std::string(enumName(id)) + " in " + manager->getRumbletObj(id)->name() + "'s model");
}

// Called only once a figure has been made, which proves that mWorld and its manager exist; neither
// is tested again here.
void Rumbball::wearDecor(engine::SceneObject& figure, RumbletID id, DecorID decor) {
    RumbletManager& manager = *mWorld->getRumbletManager();
    // Tested before the default decoration is destroyed, so a figure whose chosen one is not
    // loaded keeps its default.
    if (!manager.hasDecorObj(decor)) {
        engine::Log::warning("[Rumbball] decoration " + std::string(enumName(decor)) +
                             " is not loaded: the figure goes without it");
        return;
    }
    RumbletManager::destroyDefaultDecor(id, figure.transform());
    (void)manager.putOnDecor(figure.transform(), id, RumbletManager::GetData(id).size, decor);
}

// The halves are found in awake(), so an earlier call changes nothing. A missing half or renderer
// is passed over, and the other half still gets its material.
void Rumbball::setAsGolden(std::shared_ptr<engine::Material> above, std::shared_ptr<engine::Material> below) {
    for (auto [half, material] : {std::pair{mAbove.get(), above}, std::pair{mBelow.get(), below}}) {
        engine::MeshRenderer* renderer = half ? half->getComponent<engine::MeshRenderer>() : nullptr;
        if (renderer) renderer->setSharedMaterial(material);
    }
}

void Rumbball::describe(engine::FieldRegistrar<Rumbball>& r) { r.field("mHomePosition", &Rumbball::mHomePosition); }

}  // namespace tw
