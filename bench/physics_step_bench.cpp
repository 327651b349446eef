// One fixed step through PhysicsWorld against Bullet's bare stepSimulation of
// the same stage, tuned the same way (target: ratio at most 2). Also checks
// that raycastAll allocates nothing, counting both operator new and Bullet's
// own allocator.

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include "bench/physics_bench_scene.h"

namespace {

std::atomic<long> gAllocations{0};

void* countedBulletAlloc(size_t size) {
    ++gAllocations;
    return std::malloc(size);
}
void countedBulletFree(void* memory) { std::free(memory); }

void BM_PhysicsStep(benchmark::State& state) {
    const bench::Scene scene = bench::makeScene();
    bench::OurWorld ours(scene);
    bench::RawWorld bare(scene, true);
    bench::timeSideBySide(state, ours, bare);
}
BENCHMARK(BM_PhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RaycastAllAllocations(benchmark::State& state) {
    const bench::Scene scene = bench::makeScene();
    bench::OurWorld ours(scene);
    std::array<engine::RaycastHit, 8> hits;
    // Along a row of blocks, as the camera-to-ball ray meets buildings.
    const glm::vec3 from{-16.0f, 0.3f, 6.0f};
    const glm::vec3 along{1.0f, 0.0f, 0.0f};
    ours.world.raycastAll(from, along, 40.0f, engine::kAllLayers, hits);  // Bullet sizes its stacks once
    long allocations = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        found = ours.world.raycastAll(from, along, 40.0f, engine::kAllLayers, hits);
        allocations += gAllocations.load() - before;
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = static_cast<double>(found);
    state.counters["allocations_per_query"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("raycastAll allocated");
}
BENCHMARK(BM_RaycastAllAllocations);

const bool gBulletCounted = (btAlignedAllocSetCustom(countedBulletAlloc, countedBulletFree), true);

}  // namespace

// Replaced to count; GCC cannot see that these pair up and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
