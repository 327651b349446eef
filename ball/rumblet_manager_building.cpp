#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace tw {
namespace {

// Whatever makes a copy a live ball: its logic, its input and its body.
template <class... Kinds>
void removeAll(engine::SceneObject& object) {
    (..., [&object] {
        for (Kinds* component : object.getComponents<Kinds>()) object.removeComponent(*component);
    }());
}

constexpr float cBackHatTilt = -80.0f;  // degrees about the hat's own x: worn tipped back

}  // namespace

engine::SceneObject* RumbletManager::createPureRumblet(RumbletID id, engine::Transform& parent, bool keepBody) {
    const engine::Template* model = getRumbletObj(id);
    if (!model) return nullptr;
    engine::SceneManager& scenes = sceneObject().manager();
    // Built under an inactive holder so the ball logic it loses never wakes.
    engine::SceneObject& holder = scenes.createObject("PureRumbletHolder");
    holder.setActive(false);
    // Named apart from the ball: a fallback model is Pip's, and lookups of the ball go by "Pip".
    engine::SceneObject* copy =
        scenes.instantiate(*model, {.parent = &holder.transform(), .name = std::string(enumName(id)) + "Figure"});
    if (copy) {
        removeAll<Rumblet, TouchInput>(*copy);
        if (!keepBody) {
            removeAll<engine::RigidBody>(*copy);
        } else if (engine::RigidBody* body = copy->getComponent<engine::RigidBody>()) {
            body->setKinematic(true);
        }
        copy->transform().setParent(&parent, false);
    }
    scenes.destroy(holder);
    return copy;
}

engine::SceneObject* RumbletManager::putOnDecor(engine::Transform& wearer, RumbletID id, BallSize size,
                                                DecorID decor) {
    if (decor == DecorID::Invalid || !hasDecorObj(decor)) return nullptr;
    engine::SceneObject* worn = sceneObject().manager().instantiate(*getDecorObj(decor), {.parent = &wearer});
    if (!worn) return nullptr;
    worn->transform().setLocalScale(CharaRecord::getRadius(size));
    if (IsBackHat(id) && IsHat(decor)) {
        worn->transform().setLocalRotation(engine::angleAxis(cBackHatTilt, engine::Vector3(1.0f, 0.0f, 0.0f)));
    }
    return worn;
}

Rumblet* RumbletManager::changeRumblet(const CharaRecord* record, DecorID decor) {
    if (!record) return nullptr;
    const engine::Template* model = getRumbletObj(record->id);
    if (!model) {
        engine::Log::warning("[RumbletManager] changeRumblet: " + std::string(enumName(record->id)) +
                             " is not loaded; the ball stays");
        return nullptr;
    }
    engine::SceneManager& scenes = sceneObject().manager();
    Rumblet* old = GameUtility::findComponent<Rumblet>(scenes, "Pip");
    engine::SceneObject* copy = scenes.instantiate(*model, {.name = "Pip"});
    Rumblet* ball = copy ? copy->getComponent<Rumblet>() : nullptr;
    if (!ball) {
        engine::Log::warning("[RumbletManager] changeRumblet: the template of " + std::string(enumName(record->id)) +
                             " makes no ball; the ball stays");
        if (copy) scenes.destroy(*copy);
        return nullptr;
    }
    if (old) ball->copyState(*old);
    // A fallback template carries Pip's id; the record says who this is.
    ball->setRumbletData(*record);
    const CharaRecord& data = ball->getRumbletData();

    if (engine::SceneObject* worn = putOnDecor(copy->transform(), data.id, data.size, decor)) {
        ball->bindDecor(*worn);
        destroyDefaultDecor(data.id, copy->transform());
    }
    ball->resolveSink();
    if (old) old->destroy();
    return ball;
}

}  // namespace tw
