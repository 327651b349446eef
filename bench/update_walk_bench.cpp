// The update walk costs what it runs: 100 components that override update
// among 10,000 that do not, against the 100 alone (target: ratio near 1, not
// the 100× of a walk that visits everything).
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

class Counter : public engine::Component {
protected:
    // DoNotOptimize makes the count an observable result, so the increment can't be optimised away
    // and every call does real work.
    void update() override { benchmark::DoNotOptimize(++mUpdates); }

private:
    long long mUpdates = 0;
};

class Idle : public engine::Component {};

class Crowd {
public:
    Crowd(int updating, int idle) {
        engine::Log::setConsoleEnabled(false);
        // Spreads the updating components evenly through the creation order. With 100 and 9,900
        // the stride is 100, so members 0, 100, ... 9900 get a Counter. With 100 and 0 it is 1 and
        // all of them do. The first argument must not be zero, as it is the divisor.
        const int stride = (updating + idle) / updating;
        for (int i = 0; i < updating + idle; ++i) {
            engine::SceneObject& object = mEngine.scenes().createObject("Member");
            if (i % stride == 0) {
                object.addComponent<Counter>();
            } else {
                object.addComponent<Idle>();
            }
        }
        for (int i = 0; i < 3; ++i) mEngine.step();  // starts behind, empty hooks dropped
    }

    double frame() {
        const auto start = Clock::now();
        mEngine.step();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    engine::Engine mEngine;
};

void BM_UpdateWalkAmongIdle(benchmark::State& state) {
    Crowd crowd(100, 9900);
    Crowd alone(100, 0);
    double ours = 0.0;
    double reference = 0.0;
    for (auto _ : state) {
        // Both crowds step in the same iteration, so a change in the machine's load falls on both
        // sides of the ratio. Only the mixed crowd's frame is reported as the iteration time.
        const double frame = crowd.frame();
        reference += alone.frame();
        ours += frame;
        state.SetIterationTime(frame);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = ours * 1e6 / n;
    state.counters["alone_us"] = reference * 1e6 / n;
    state.counters["ratio"] = ours / reference;
}
BENCHMARK(BM_UpdateWalkAmongIdle)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
