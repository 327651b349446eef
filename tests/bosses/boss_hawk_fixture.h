#pragma once

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "bosses/boss_hawk.h"
#include "bosses/tobichili_kun.h"
#include "engine/audio/audio_module.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "tests/integration/stage_map_fixture.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tw::testing {

// Stage 75's pieces around a hawk, on a copy of an authored stage that
// brings the hub, the ball and its camera rig. `without` leaves out one of
// the named objects, or the hawk's "collider" or "TobichiliKun", or renames
// "_World" away. The hawk's hint is marked seen unless asked, so its intro
// waits for a tap that the tests never give and the ball's phase is theirs.
class BossHawkTest : public StageMapTest {
protected:
    const engine::Vector3 cHawkStart{-6.0f, 12.0f, 10.0f};
    const engine::Vector3 cPerch{30.0f, 17.0f, -40.0f};

    BossHawk& hawkStage(std::string_view without = "", bool hintSeen = true) {
        load(stage(75));
        hub = world();
        const auto named = [&](const char* name) -> engine::SceneObject* {
            return without == name ? nullptr : &engine.scenes().createObject(name);
        };
        marker = named("DangerCircle");
        eventCamera = named("EventCamera");
        eventCamera2 = named("EventCamera2");
        if (without == "_World") world()->sceneObject().setName("_Elsewhere");
        hawkObject = &engine.scenes().createObject("BossHawk");
        hawkObject->transform().setPosition(cHawkStart);
        if (without != "collider") {
            collider = &hawkObject->addComponent<engine::SphereCollider>();
            collider->setTrigger(true);
        }
        if (without != "TobichiliKun") hawkObject->addComponent<TobichiliKun>();
        engine::SceneObject& wings = engine.scenes().createObject("Wings", &hawkObject->transform());
        wings.addComponent<TweenRotation>().IsLoop = true;
        wings.getComponent<TweenRotation>()->play(false);
        if (without != "DefeatEffect") {
            effect = &engine.scenes().createObject("DefeatEffect", &hawkObject->transform());
            effect->addComponent<TweenScale>().PlayOnEnable = true;
        }
        BossHawk& hawk = hawkObject->addComponent<BossHawk>();
        // A ball held still in its shot would otherwise come to rest.
        hub->setMovingGimmick(1000.0f);
        step();
        const std::uint64_t seen = hintProgressBit(HintType::Boss_Hawk);
        progress().mProgress = hintSeen ? progress().mProgress | seen : progress().mProgress & ~seen;
        return hawk;
    }

    // On through the ball's own start to the frame the hawk's intro takes it.
    bool introHolds() {
        return stepUntil([&] { return log.contains("[BossHawk] holds the ball"); }, 1200);
    }
    // One frame with the ball held still where the test puts it, in that phase.
    void frame(CharaState state, engine::Vector3 position) {
        Rumblet& pip = *hub->getRumblet();
        pip.fixRigidBody();
        pip.setPos(position);
        if (!pip.isCharaState(state)) pip.setCharaState(state);
        step();
    }
    // A resting place on the course's centre line.
    static engine::Vector3 on(float z) { return {0.0f, 0.5f, z}; }
    engine::Transform& hawk() { return hawkObject->transform(); }
    RumbletCam& camera() { return *hub->getRumblet()->getCamera(); }
    std::vector<std::string> sounds() {
        return engine.get<engine::AudioModule>().kit().recorder().lines();
    }
    bool played(std::string_view cue) {
        const std::vector<std::string> lines = sounds();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with("play " + std::string(cue) + " "); });
    }

    engine::Ref<World> hub;  // under whatever name the case gave it
    engine::SceneObject* marker = nullptr;
    engine::SceneObject* eventCamera = nullptr;
    engine::SceneObject* eventCamera2 = nullptr;
    engine::SceneObject* hawkObject = nullptr;
    engine::SceneObject* effect = nullptr;
    engine::SphereCollider* collider = nullptr;
};

}  // namespace tw::testing
