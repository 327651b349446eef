#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Times `measured` and `reference` once each per iteration and reports the
// measured time with the ratio of the two beside it.
template <class Measured, class Reference>
void againstReference(benchmark::State& state, Measured measured, Reference reference) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> ours{0}, theirs{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        measured();
        const auto middle = Clock::now();
        reference();
        const auto end = Clock::now();
        ours += middle - start;
        theirs += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["ratio"] = benchmark::Counter(ours.count() / theirs.count());
}
