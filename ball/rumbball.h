#pragma once

#include "ball/decor_id.h"
#include "ball/rumblet_id.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <memory>
#include <string_view>

namespace engine {
class Material;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace tw {

class TobichiliKun;
class World;

// The home hub's draw capsule: let go, it rolls until it lands on a
// "HomeObj", then bursts into its two halves and drops the drawn
// character's figure it holds.
class Rumbball : public engine::Component {
public:
    // The capsule's own layer, which lets a figure sit inside it: it never
    // touches the player's layer.
    static constexpr int cCapsuleLayer = 13;
    static constexpr int cPlayerLayer = 8;

    static void describe(engine::FieldRegistrar<Rumbball>& r);

    bool isAvailable() const { return mAvailable; }
    engine::Vector3 getPos() const;
    void fixRigidBody();
    // Back home, halves shown, the figure it tracks gone; the release stays.
    void reset();
    void invoke();
    void bang();
    void setInnerChara(RumbletID id, DecorID decor);
    void setAsGolden(std::shared_ptr<engine::Material> above, std::shared_ptr<engine::Material> below);

    engine::SceneObject* getInner() const { return mInner.get(); }
    engine::Vector3 mHomePosition{-17.83f, 9.34f, -2.33f};

protected:
    void awake() override;
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void wearDecor(engine::SceneObject& figure, RumbletID id, DecorID decor);
    static void report(std::string_view text);

    engine::Ref<engine::RigidBody> mBody;
    engine::Ref<TobichiliKun> mAbove;
    engine::Ref<TobichiliKun> mBelow;
    engine::Ref<engine::SceneObject> mInner;
    engine::Ref<engine::RigidBody> mInnerBody;
    bool mAvailable = false;
    engine::Ref<World> mWorld;
};

}  // namespace tw
