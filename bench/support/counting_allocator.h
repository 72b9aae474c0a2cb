// Heap allocations counted by the program's own allocation functions
// (counting_allocator.cpp, linked into the benchmarks that report them).
#pragma once

#include <atomic>
#include <cstdint>

namespace bench_allocations {
extern std::atomic<std::uint64_t> count;
}  // namespace bench_allocations
