#pragma once

#include "ball/rumblet.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "tests/toys/toy_scene.h"
#include "toys/toy_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::testing {

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(engine::distance(actual, expected), 0.0f, tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z << " against " << expected.x << ", " << expected.y << ", "
        << expected.z;
}

// Where its object stands at each fixed step, before the world steps: what
// a fixed-step sequence wrote one step earlier.
class FixedStepProbe : public engine::Component {
public:
    std::vector<engine::Vector3> positions;
    std::vector<float> times;  // game seconds of each sample

    // The position written by a sequence step at time t, if sampled.
    std::optional<engine::Vector3> writtenAt(float t) const {
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (std::abs(times[i] - (t + 0.02f)) < 0.005f) return positions[i];
        }
        return std::nullopt;
    }
    void clear() {
        positions.clear();
        times.clear();
    }

protected:
    void fixedUpdate() override {
        positions.push_back(transform().position());
        times.push_back(engine::Time::time());
    }
};

// The ball at the launch, as the toy saw it.
struct Launch {
    engine::Vector3 position;
    engine::Vector3 velocity;
    engine::Vector3 angularVelocity;
    ToyState state;
    std::size_t step;  // probe samples taken before it
    float time;        // game seconds
};

class LaunchWatch : public ToyObserver {
public:
    explicit LaunchWatch(const FixedStepProbe* probe = nullptr) : mProbe(probe) {}
    void toyActed(const ToyBase&, ToyAct act, const Rumblet* ball) override {
        acts.push_back(act);
        if (act != ToyAct::Launch || !ball) return;
        const engine::RigidBody& body = *ball->getComponent<engine::RigidBody>();
        launch = Launch{ball->getPos(),
                        body.velocity(),
                        body.angularVelocity(),
                        ball->getToyState(),
                        mProbe ? mProbe->positions.size() : 0,
                        engine::Time::time()};
    }

    // The world took the launch at the pose the toy set: the next step
    // starts there and moves by the launch velocity under gravity (the
    // ball's drag takes a few percent).
    void expectFlightFromLaunchPose(engine::Vector3 gravity) const {
        ASSERT_TRUE(launch && mProbe);
        ASSERT_GT(mProbe->positions.size(), launch->step + 1);
        const float dt = 0.02f;
        expectNear(mProbe->positions[launch->step], launch->position);
        const engine::Vector3 moved = mProbe->positions[launch->step + 1] - launch->position;
        const engine::Vector3 flown = (launch->velocity + gravity * dt) * dt;
        expectNear(moved, flown, 0.03f * engine::length(flown) + 1e-4f);
    }

    std::optional<Launch> launch;
    std::vector<ToyAct> acts;

private:
    const FixedStepProbe* mProbe;
};

// The game time at which a log line was last written.
class LogTimes {
public:
    LogTimes()
        : mSink(engine::Log::addSink([this](engine::LogLevel, std::string_view message) {
              mLines.emplace_back(std::string(message), engine::Time::time());
          })) {}
    ~LogTimes() { engine::Log::removeSink(mSink); }
    LogTimes(const LogTimes&) = delete;
    LogTimes& operator=(const LogTimes&) = delete;

    std::optional<float> timeOf(std::string_view message) const {
        for (auto it = mLines.rbegin(); it != mLines.rend(); ++it) {
            if (it->first == message) return it->second;
        }
        return std::nullopt;
    }

private:
    int mSink;
    std::vector<std::pair<std::string, float>> mLines;
};

// The toy scene with a probe on the ball and a launch watch on every toy.
class ToyLaunchTest : public ToySceneTest {
protected:
    explicit ToyLaunchTest(bool withCamera = false)
        : ToySceneTest(withCamera), probe(ball->sceneObject().addComponent<FixedStepProbe>()), watch(&probe) {
        ToyBase::setObserver(&watch);
    }
    ~ToyLaunchTest() override { ToyBase::setObserver(nullptr); }

    FixedStepProbe& probe;
    LaunchWatch watch;
};

}  // namespace tw::testing
