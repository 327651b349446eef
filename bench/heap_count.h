#pragma once
// Replaces the global operator new with one that counts, for benchmarks that
// report heap allocations. Include it in exactly one file of a benchmark.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> gAllocations{0};

}  // namespace bench

// Out of line: inlined, the optimiser would see a malloc paired with a
// delete and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
