// The global allocation functions of a benchmark program, counting each
// allocation. Kept in a file of its own so that no caller inlines them.
#include "bench/support/counting_allocator.h"

#include <cstdlib>
#include <new>

std::atomic<std::uint64_t> bench_allocations::count{0};

static void* allocate(std::size_t size) noexcept {
    bench_allocations::count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
