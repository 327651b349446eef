// Per-frame cost of live sequences against direct virtual calls, and heap
// allocations per frame in steady state (the target is zero).
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

class Counter : public Component {
public:
    int count = 0;
    Sequence seq_Count() {
        for (;;) {
            co_await wait::frame();
            ++count;
        }
    }
};

// The same work as a sequence step, through a virtual call.
class Direct {
public:
    virtual ~Direct() = default;
    virtual void tick() { ++count; }
    int count = 0;
};

void BM_Sequences(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine engine;
    auto& host = engine.scenes().createObject("Host").addComponent<Counter>();
    std::vector<SequenceHandle> handles;
    for (int i = 0; i < n; ++i) handles.push_back(host.startSequence(host.seq_Count()));
    for (int i = 0; i < 3; ++i) engine.step();  // queues reach their steady capacity

    const long long before = gAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.clock().beginFrame();  // a new frame, so every frame wait is due
        engine.sequences().resumeFrameWaits();
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(gAllocations.load() - before) / double(frames);
    benchmark::DoNotOptimize(host.count);
}

void BM_DirectCalls(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<Direct>> targets;
    for (int i = 0; i < n; ++i) targets.push_back(std::make_unique<Direct>());
    for (auto _ : state) {
        for (auto& t : targets) t->tick();
        benchmark::ClobberMemory();
    }
}

// One whole engine frame with n sequences live: allocations per frame.
void BM_FrameWithSequences(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine engine;
    auto& host = engine.scenes().createObject("Host").addComponent<Counter>();
    std::vector<SequenceHandle> handles;
    for (int i = 0; i < n; ++i) handles.push_back(host.startSequence(host.seq_Count()));
    for (int i = 0; i < 3; ++i) engine.step();
    const long long before = gAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        engine.step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(gAllocations.load() - before) / double(frames);
}

// Sequences over direct calls, as one number per size.
void BM_SequenceToVirtualRatio(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine engine;
    auto& host = engine.scenes().createObject("Host").addComponent<Counter>();
    std::vector<SequenceHandle> handles;
    for (int i = 0; i < n; ++i) handles.push_back(host.startSequence(host.seq_Count()));
    for (int i = 0; i < 3; ++i) engine.step();
    std::vector<std::unique_ptr<Direct>> targets;
    for (int i = 0; i < n; ++i) targets.push_back(std::make_unique<Direct>());

    constexpr int cRounds = 200;
    double sequenceSeconds = 0.0;
    double directSeconds = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < cRounds; ++r) {
            engine.clock().beginFrame();
            engine.sequences().resumeFrameWaits();
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int r = 0; r < cRounds; ++r) {
            for (auto& t : targets) t->tick();
            benchmark::ClobberMemory();
        }
        auto t2 = std::chrono::steady_clock::now();
        sequenceSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["sequence_over_virtual"] = directSeconds > 0.0 ? sequenceSeconds / directSeconds : 0.0;
}

}  // namespace

BENCHMARK(BM_Sequences)->Arg(100)->Arg(1000);
BENCHMARK(BM_DirectCalls)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameWithSequences)->Arg(100)->Arg(1000);
BENCHMARK(BM_SequenceToVirtualRatio)->Arg(100)->Arg(1000);
