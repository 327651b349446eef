#pragma once

#include "ball/rumblet_cam.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/input/input_frame.h"
#include "engine/input/input_source.h"
#include "screens/ui_manager_ch.h"
#include "tests/integration/rumblet_fixture.h"

namespace tw::testing {

// One finger over open screen, above the HUD's buttons: down, held, up, and
// moved while held.
class Finger : public engine::InputSource {
public:
    static constexpr engine::Vector2 cPress{540.0f, 1200.0f};

    void down() { mPhase = engine::TouchPhase::Began; mAt = cPress; }
    void up() { mPhase = engine::TouchPhase::Ended; }
    void moveTo(engine::Vector2 at) { mAt = at; mMoved = true; }
    void produceFrame(std::int64_t, engine::InputFrame& out) override {
        if (!mPhase) return;
        engine::TouchPhase phase = *mPhase;
        if (phase == engine::TouchPhase::Stationary && mMoved) phase = engine::TouchPhase::Moved;
        out.touches.push_back({.fingerId = 0, .phase = phase, .position = mAt});
        mMoved = false;
        if (phase == engine::TouchPhase::Ended) {
            mPhase.reset();
        } else {
            mPhase = engine::TouchPhase::Stationary;
        }
    }

private:
    std::optional<engine::TouchPhase> mPhase;
    engine::Vector2 mAt = cPress;
    bool mMoved = false;
};

// The ball demo's ball flying high over open ground with a skill of the
// test's choosing, played with one finger.
class SkillTest : public RumbletPlayTest {
protected:
    SkillTest() { engine::Input::setSource(&finger); }
    ~SkillTest() override { engine::Time::setTimeScale(1.0f); }

    static engine::Quaternion yaw(float degrees) { return engine::angleAxis(degrees, engine::Vector3(0, 1, 0)); }

    // Launched for real, then put `height` above the ground moving at `velocity`.
    Rumblet& flying(SkillID skill, int level, engine::Vector3 velocity, float height = 8.0f,
                    BallSize size = BallSize::Small) {
        Rumblet& b = ready();
        CharaRecord record = b.getRumbletData();
        record.skill = skill;
        record.skillLevel = level;
        record.size = size;
        b.setRumbletData(record);
        b.readyAndShoot(0.2f);
        EXPECT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Shoot); }, 60));
        b.setPos(engine::Vector3(0.0f, height, 0.0f));
        b.getBody()->setVelocity(velocity);
        b.getBody()->setAngularVelocity(engine::Vector3(0.0f));
        clearSounds();
        log.clear();
        return b;
    }
    void tap() {
        finger.down();
        step();
    }
    void release() {
        finger.up();
        step();
    }
    UIManagerCH& markers() { return *world()->getUICH(); }

    Finger finger;
};

}  // namespace tw::testing
