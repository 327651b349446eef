// One second of 32 voices through the mixer against a plain copy of the same
// samples, as a ratio, and the heap allocations of mixing (the target is 0).
#include "bench/heap_count.h"
#include "engine/audio/mixer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

using bench::gAllocations;
using engine::Mixer;
using engine::MixerCommand;

constexpr int cVoices = 32;
constexpr int cFrames = Mixer::cSampleRate;  // one second

double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::vector<std::int16_t> tone() {
    std::vector<std::int16_t> samples(cFrames);
    for (int i = 0; i < cFrames; ++i) samples[std::size_t(i)] = std::int16_t(8000.0 * std::sin(0.05 * i));
    return samples;
}

// Each voice at its own pitch and pan, so every one resamples.
void startVoices(Mixer& mixer, const std::vector<std::int16_t>& samples) {
    for (int v = 0; v < cVoices; ++v) {
        mixer.post({.kind = MixerCommand::Kind::Start, .playback = std::uint32_t(v + 1), .samples = samples.data(),
                    .count = std::uint32_t(samples.size()), .loops = true, .pitch = float(v * 37 - 600),
                    .pan = float(v % 5) * 0.5f - 1.0f});
    }
}

void BM_MixOneSecondOf32VoicesOverCopy(benchmark::State& state) {
    const std::vector<std::int16_t> samples = tone();
    Mixer mixer;
    startVoices(mixer, samples);
    std::vector<std::int16_t> out(std::size_t(cFrames) * 2);
    std::vector<std::int16_t> copies(std::size_t(cFrames) * cVoices);
    double mixSeconds = 0.0;
    double copySeconds = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = gAllocations.load();
        const double t0 = threadSeconds();
        mixer.render(out);
        const double t1 = threadSeconds();
        allocations += gAllocations.load() - before;
        // The reference: every voice's second of samples copied once.
        for (int v = 0; v < cVoices; ++v)
            std::copy(samples.begin(), samples.end(), copies.begin() + std::ptrdiff_t(v) * cFrames);
        benchmark::ClobberMemory();
        const double t2 = threadSeconds();
        mixSeconds += t1 - t0;
        copySeconds += t2 - t1;
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(copies.data());
    }
    const double rounds = double(state.iterations());
    state.counters["mix_seconds_per_second"] = mixSeconds / rounds;
    state.counters["mix_over_copy"] = copySeconds > 0.0 ? mixSeconds / copySeconds : 0.0;
    state.counters["allocs_per_render"] = double(allocations) / rounds;
}

}  // namespace

BENCHMARK(BM_MixOneSecondOf32VoicesOverCopy)->Unit(benchmark::kMillisecond);
