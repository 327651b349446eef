// Stage 1 in play, as the game loads and runs it: its ball shot again each
// time it rests, to either side in turn, its stamina refilled. In one run:
//  - a full engine frame against a bare Bullet step of the same geometry
//    (target: ratio at most 2);
//  - the frame time's 99th percentile against its median over 10,000 frames
//    (target: at most 1.5);
//  - the stage's load, from its scene file to the World's start, against
//    building the same bodies and colliders in bare Bullet (target: at most 1.5).
#include "bench/stage_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace bench;

void BM_StageFrameVersusBareBullet(benchmark::State& state) {
    PlayedStage stage;
    (void)stage.load();
    stage.play();
    BareStage bare(stage.pieces(), stage.ballStart());
    double ours = 0.0;
    double theirs = 0.0;
    for (auto _ : state) {
        const double frame = stage.frame();
        const auto start = Clock::now();
        bare.step();
        theirs += secondsSince(start);
        ours += frame;
        state.SetIterationTime(frame);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = ours * 1e6 / n;
    state.counters["bullet_us"] = theirs * 1e6 / n;
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_StageFrameVersusBareBullet)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StageFrameSpread(benchmark::State& state) {
    PlayedStage stage;
    (void)stage.load();
    stage.play();
    constexpr int cFrames = 10000;
    std::vector<double> times;
    times.reserve(cFrames);
    for (auto _ : state) {
        times.clear();
        for (int i = 0; i < cFrames; ++i) times.push_back(stage.frame());
        double total = 0.0;
        for (double t : times) total += t;
        state.SetIterationTime(total);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p99 = times[times.size() * 99 / 100];
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["ratio"] = p99 / median;
}
BENCHMARK(BM_StageFrameSpread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StageLoadVersusBareBullet(benchmark::State& state) {
    PlayedStage stage;
    (void)stage.load();  // the long-lived managers are made once, as in the game
    const std::vector<Piece> pieces = stage.pieces();
    const engine::Vector3 ballStart = stage.ballStart();
    double ours = 0.0;
    double theirs = 0.0;
    for (auto _ : state) {
        const double load = stage.load();
        const auto start = Clock::now();
        {
            BareStage bare(pieces, ballStart);
            benchmark::DoNotOptimize(bare.world.getNumCollisionObjects());
        }
        theirs += secondsSince(start);
        ours += load;
        state.SetIterationTime(load);
    }
    state.counters["load_us"] = ours * 1e6 / static_cast<double>(state.iterations());
    state.counters["bullet_us"] = theirs * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_StageLoadVersusBareBullet)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
