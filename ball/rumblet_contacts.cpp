// What the rolling ball meets: gimmicks, items, hell and water triggers, the
// home hub's objects, landings and tagged surfaces.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "core/audio_manager.h"
#include "core/effect_manager.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "home/home_area_kind.h"
#include "home/home_stage.h"
#include "stage/goal_star.h"
#include "stage/obj_param.h"
#include "stage/sequence_data.h"
#include "toys/block_wall.h"
#include "toys/toy_base.h"
#include "toys/toy_rail.h"
#include "ui/ui_manager_2d.h"

#include <string>

namespace tw {
namespace {

constexpr float cBlastRadius = 3.5f;
constexpr int cMaxStaminaFruits = 5;

bool contains(std::string_view tag, std::string_view part) { return tag.find(part) != std::string_view::npos; }

void warnMissing(std::string_view what, const engine::SceneObject& object) {
    engine::Log::warning("[Rumblet] \"" + object.name() + "\" carries no " + std::string(what) + "; contact skipped");
}

}  // namespace

// Needs the exact tag. Any other one counts as an apple, so takeItem gets a usable fruit even for
// an unknown item tag.
FruitKind Rumblet::tag2Fruit(std::string_view tag) {
    if (tag == "ItemApple") return FruitKind::Apple;
    if (tag == "ItemBanana") return FruitKind::Banana;
    if (tag == "ItemPear") return FruitKind::Pear;
    if (tag == "ItemStrawberry") return FruitKind::Berry;
    if (tag == "ItemCherry") return FruitKind::Cherry;
    if (tag == "ItemPumpkin") return FruitKind::Pumpkin;
    if (tag == "ItemMikan") return FruitKind::Mikan;
    return FruitKind::Apple;
}

// Sorts a trigger contact by tag, and only while the ball is rolling. Besides physics,
// touchOverlaps and collectItems call it too, so it must cope with objects the ball has been
// inside for a while.
void Rumblet::onTriggerEnter(engine::Collider& other) {
    if (mState != CharaState::Shoot) return;
    engine::SceneObject& object = other.sceneObject();
    // Kept as a copy, because takeItem may destroy the object and the tag is read again at the
    // end.
    const std::string tag = object.tag();
    if (contains(tag, "Toy")) {
        // A ball already bound to a toy ignores further toys until that toy lets go.
        if (mToyState != ToyState::None) return;
        bindToy(other, tag);
    }
    if (contains(tag, "Item")) {
        takeItem(other, tag);
    } else if (tag == "Hell") {
        playSE(SoundEffect::Hell);
        // With a water skill the ball does not sink: countImpact treats water as a surface to
        // bounce on instead.
        startHell();
    } else if (tag == "Water" && !isWaterSkill()) {
        playSE(SoundEffect::WaterDrop);
        if (mWorld && mWorld->getEffect()) {
            mWorld->getEffect()->emit(EffectKind::JumpWater, getPos() - engine::Vector3(0, getRadius(), 0));
        }
    }
    if (mIsHomeStage && tag == "HomeObj") touchHomeObj(other);
}

// Finds the toy behind a collider and asks it to take the ball. A rail keeps its ToyRail on the
// parent of the touched part, or on the grandparent for an arm; other toys carry their component
// on the touched object itself.
void Rumblet::bindToy(engine::Collider& other, std::string_view tag) {
    engine::Transform* parent = other.transform().parent();
    ToyState bound = ToyState::None;
    if (contains(tag, "ToyRail")) {
        const bool arm = tag == "ToyRailArm";
        engine::Transform* owner = arm && parent ? parent->parent() : parent;
        ToyRail* rail = owner ? owner->sceneObject().getComponent<ToyRail>() : nullptr;
        if (!rail) return warnMissing("ToyRail above it", other.sceneObject());
        // The rail is told which part was touched, 1 for the arm and 0 otherwise. Whatever state
        // it answers with, other than None, is recorded as Rail.
        if (rail->startBind(*this, arm ? 1 : 0, -1) != ToyState::None) bound = ToyState::Rail;
    } else {
        ToyBase* toy = other.sceneObject().getComponent<ToyBase>();
        if (!toy) return warnMissing("ToyBase", other.sceneObject());
        bound = toy->startBind(*this, -1, -1);
    }
    // The toy may refuse. The ball then rolls on with its body and skill untouched.
    if (bound == ToyState::None) return;
    // From here the toy moves the ball, so physics must not move it as well and a running skill
    // has to end.
    fixRigidBody();
    mToyState = bound;
    endSkill();
    report("bound to " + other.sceneObject().name() + " (" + std::string(enumName(bound)) + ")");
}

// Applies one item. A star ends the stage and stays in the scene, so it returns before the shared
// ending that destroys the object and plays the pick sound.
void Rumblet::takeItem(engine::Collider& other, std::string_view tag) {
    engine::SceneObject& item = other.sceneObject();
    if (tag == "ItemStar") {
        GoalStar* star = item.getComponent<GoalStar>();
        if (!star) return warnMissing("GoalStar", item);
        star->raiseUp();
        if (star->isStarDrop() && mSequenceData) mSequenceData->gainStardrop();
        playSE(SoundEffect::Star);
        gameClear(star->getNextStage());
        return;
    }
    if (tag == "ItemCandy") {
        gainCandy();
        report("candy");
    } else if (tag == "ItemSpecial") {
        if (mSequenceData) {
            mSequenceData->addEventItem();
            if (mUI2D) mUI2D->setEventItemNum(mSequenceData->getEventItem());
        }
        report("event item");
    } else {
        // Any item tag not handled above is taken as a fruit.
        gainFruit(tag2Fruit(tag));
    }
    item.manager().destroy(item);
    playSE(SoundEffect::Pick);
}

void Rumblet::touchHomeObj(engine::Collider& other) {
    const ObjParam* param = other.sceneObject().getComponent<ObjParam>();
    if (!param) return;
    // The ball is stopped before the home stage is looked up, so it stands still even if nothing
    // answers.
    fixRigidBody();
    HomeStage* home = mWorld ? mWorld->getHomeStage() : nullptr;
    if (!home) return warnMissing("home stage to answer it", other.sceneObject());
    switch (param->Param) {
        case 1: home->enterShop(HomeAreaKind::Buddy, *this, -1); break;
        case 2: home->enterShop(HomeAreaKind::Fruits, *this, -1); break;
        case 3: home->enterShop(HomeAreaKind::Circle, *this, -1); break;
        case 4: home->enterNextAdventure(*this, 1); break;
        case 5: home->enterNextAdventure(*this, 80); break;
        // Both values lead to the same adventure call.
        case 6:
        case 7: home->enterNextAdventure(*this, 6); break;
        default: break;  // held still, nothing more
    }
}

// Puts a fruit into the next free stamina slot. A pumpkin counts as an event item and takes no
// slot. The fruit total at the end grows for each kind, even when the slots are full.
void Rumblet::gainFruit(FruitKind kind) {
    if (!mSequenceData) return;
    const int held = mSequenceData->getStamina();
    if (kind == FruitKind::Pumpkin) {
        mSequenceData->addEventItem();
        if (mUI2D) mUI2D->setEventItemNum(mSequenceData->getEventItem());
    } else if (held < cMaxStaminaFruits) {
        const engine::Camera* camera = mCamera ? mCamera->getCamera() : nullptr;
        // Start point of the fruit's UI animation; it stays at zero when there is no camera or
        // input to convert the ball's position.
        engine::Vector3 from(0.0f);
        if (camera && mInput) {
            const engine::Vector3 screen = camera->worldToScreenPoint(getPos());
            from = engine::Vector3(mInput->getCentered(engine::Vector2(screen.x, screen.y)), 0.0f);
        }
        // Uses the count from before addStamina, which is also the index of the free slot.
        if (mUI2D) mUI2D->addNewFruit(held, kind, from);
        mSequenceData->addStamina(kind);
        report("fruit " + std::string(enumName(kind)) + " into slot " + std::to_string(held));
    } else {
        report("fruit " + std::string(enumName(kind)) + ", slots full");
    }
    mSequenceData->addFruit(kind);
}

void Rumblet::gainCandy() {
    if (mSequenceData) mSequenceData->addCandy();
}

void Rumblet::onCollisionEnter(const engine::Collision& collision) {
    // The code below reads the normal of the first contact, so a collision without contacts is
    // dropped.
    if (!collision.object || collision.contacts.empty()) return;
    const std::string& tag = collision.object->tag();
    // Has to come before the damping below, since it compares the ball's speed with a threshold
    // and would otherwise see the reduced velocity.
    if (mState == CharaState::Shoot) countImpact(collision);
    if (tag == "LessBounce" && mBody) {
        mBody->setVelocity(engine::scale(mBody->velocity(), ShotMath::lessBounceScale(collision.contacts[0].normal)));
    } else if (tag == "Banker") {
        const bool bouncy = mData.skill == SkillID::Bouncy && mData.skillLevel > 1;
        // The wait keeps a ball launched from such a surface from being stopped at once. Bouncy
        // from level 2 up ignores the surface altogether.
        if (mStateTime >= cBankerWait && mState != CharaState::Hell && !bouncy) {
            playSE(SoundEffect::Banker);
            standup();
        }
    } else if (tag == "Damage") {
        playSE(SoundEffect::Hell);
        startHell();
    }
}

// Gives a hard enough impact its sound and effect, and counts bounces in a row off reflectors, or
// off water with a water skill.
void Rumblet::countImpact(const engine::Collision& collision) {
    if (!mBody) return;
    const engine::Vector3 n = collision.contacts[0].normal;
    // Only the speed along the normal counts, whichever way it points. A velocity of (5, -3, 0) on
    // flat ground gives 3, while plain rolling gives about 0 and is ignored.
    if (std::abs(engine::dot(mBody->velocity(), n)) < cJumpSoundVelocityY) return;
    const std::string& tag = collision.object->tag();
    const bool reflector = tag == "Reflector";
    EffectManager* effects = mWorld ? mWorld->getEffect() : nullptr;
    const engine::Vector3 foot = getPos() - engine::Vector3(0, getRadius(), 0);
    bool bounce = reflector;
    if (isWaterSkill() && tag == "Water") {
        const bool ice = mData.skill == SkillID::Icewalk;
        playSE(ice ? SoundEffect::Rumbball : SoundEffect::WaterDrop);
        if (effects) effects->emit(ice ? EffectKind::Ice : EffectKind::JumpWater, foot);
        bounce = true;
    } else if (mIsSnowStage && tag == "Snow") {
        // A landing in the first 0.1 seconds is silent but still resets the bounce count below.
        if (mStateTime >= 0.1f) {
            playSE(SoundEffect::Snow);
            if (effects) {
                effects->emitFollow(EffectKind::Snow, getPos(), EffectManager::cSnowRotation, sceneObject(),
                                    engine::Vector3(0.0f, 0.3f - getRadius(), 0.0f), 0.4f);
            }
        }
    } else {
        const bool spin = mData.skill == SkillID::Backspin || mData.skill == SkillID::Topspin;
        // Played in addition to the landing sound, as long as the spin skill is not used up.
        if (spin && mSkillState != SkillState::Done) playSE(SoundEffect::BrakeB);
        playSE(reflector ? SoundEffect::Jump01 : SoundEffect::Jump00);
        if (effects) effects->emit(EffectKind::Jump, foot);
    }
    mHitInStep = true;
    // One impact on an ordinary surface clears the count. Three reflector hits, one on the ground
    // and three more are therefore harmless, while a fourth in a row sends the ball to hell.
    if (!bounce) {
        mBounceCount = 0;
        return;
    }
    ++mBounceCount;
    if (mBounceCount >= 4) startHell();
}

// Handles what the ball is already inside as if it had just entered it. The ball's own collider is
// among the results and has to be left out.
void Rumblet::touchOverlaps() {
    for (engine::Collider* collider : engine::Physics::overlapSphere(getPos(), getRadius())) {
        // An earlier contact in this loop may have destroyed a later entry, so each one is checked
        // just before use.
        if (collider && !collider->isDestroyed() && &collider->sceneObject() != &sceneObject()) onTriggerEnter(*collider);
    }
}

// Picks up items within a wider reach than the ball's own. onTriggerEnter still refuses them
// unless the ball is rolling.
void Rumblet::collectItems(float radius) {
    for (engine::Collider* collider : engine::Physics::overlapSphere(getPos(), radius, cItemMask)) {
        if (collider && !collider->isDestroyed()) onTriggerEnter(*collider);
    }
}

// Invokes the walls in range; other objects there are not affected.
void Rumblet::explode() {
    if (mWorld && mWorld->getEffect()) mWorld->getEffect()->emit(EffectKind::Bomb, getPos());
    playSE(SoundEffect::Cannon);
    if (mCamera) mCamera->shakeCamera(0.1f);
    for (engine::Collider* collider : engine::Physics::overlapSphere(getPos(), cBlastRadius)) {
        if (!collider || collider->isDestroyed()) continue;
        if (BlockWall* wall = collider->sceneObject().getComponent<BlockWall>()) wall->invoke();
    }
    report("blast");
}

void Rumblet::emitDashEffect(engine::Quaternion rotation) {
    if (!mWorld || !mWorld->getEffect()) return;
    // The half turn about the vertical points the effect against the given heading: a yaw of 30
    // degrees becomes 210.
    mWorld->getEffect()->emit(EffectKind::Dash, getPos(), engine::angleAxis(180.0f, engine::Vector3(0, 1, 0)) * rotation);
}

}  // namespace tw
