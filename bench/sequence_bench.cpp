// Per-frame cost of live sequences against virtual calls, and heap
// allocations per frame in steady state (the target is zero).
#include "bench/heap_count.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {

using bench::gAllocations;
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

// The reference: the same work as a sequence step, through a virtual call.
// Four derived types, interleaved in the array and reached through base
// pointers, so the compiler cannot resolve the call at compile time (the
// loop in tickAll holds an indirect call; check with objdump -d).
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void tick() = 0;
    int count = 0;
};
class TickOne : public Ticker {
public:
    void tick() override { ++count; }
};
class TickTwo : public Ticker {
public:
    void tick() override { count += 2; }
};
class TickBack : public Ticker {
public:
    void tick() override { --count; }
};
class TickTwice : public Ticker {
public:
    void tick() override { count = count * 2 + 1; }
};

std::vector<std::unique_ptr<Ticker>> makeTickers(int n) {
    std::vector<std::unique_ptr<Ticker>> tickers;
    for (int i = 0; i < n; ++i) {
        switch (i % 4) {
        case 0: tickers.push_back(std::make_unique<TickOne>()); break;
        case 1: tickers.push_back(std::make_unique<TickTwo>()); break;
        case 2: tickers.push_back(std::make_unique<TickBack>()); break;
        default: tickers.push_back(std::make_unique<TickTwice>()); break;
        }
    }
    return tickers;
}

double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

[[gnu::noinline]] void tickAll(const std::vector<std::unique_ptr<Ticker>>& tickers) {
    for (const auto& ticker : tickers) ticker->tick();
}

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

void BM_VirtualCalls(benchmark::State& state) {
    const std::vector<std::unique_ptr<Ticker>> tickers = makeTickers(int(state.range(0)));
    for (auto _ : state) {
        tickAll(tickers);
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

// Sequences over virtual calls, as one number per size.
void BM_SequenceToVirtualRatio(benchmark::State& state) {
    const int n = int(state.range(0));
    Engine engine;
    auto& host = engine.scenes().createObject("Host").addComponent<Counter>();
    std::vector<SequenceHandle> handles;
    for (int i = 0; i < n; ++i) handles.push_back(host.startSequence(host.seq_Count()));
    for (int i = 0; i < 3; ++i) engine.step();
    const std::vector<std::unique_ptr<Ticker>> tickers = makeTickers(n);

    // Thread CPU time, so a loaded machine's preemption is charged to neither.
    constexpr int cRounds = 200;
    double sequenceSeconds = 0.0;
    double directSeconds = 0.0;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        for (int r = 0; r < cRounds; ++r) {
            engine.clock().beginFrame();
            engine.sequences().resumeFrameWaits();
        }
        const double t1 = threadSeconds();
        for (int r = 0; r < cRounds; ++r) {
            tickAll(tickers);
            benchmark::ClobberMemory();
        }
        const double t2 = threadSeconds();
        sequenceSeconds += t1 - t0;
        directSeconds += t2 - t1;
    }
    state.counters["sequence_over_virtual"] = directSeconds > 0.0 ? sequenceSeconds / directSeconds : 0.0;
}

}  // namespace

BENCHMARK(BM_Sequences)->Arg(100)->Arg(1000);
BENCHMARK(BM_VirtualCalls)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameWithSequences)->Arg(100)->Arg(1000);
BENCHMARK(BM_SequenceToVirtualRatio)->Arg(100)->Arg(1000);
