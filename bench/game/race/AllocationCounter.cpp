/*
 * Counts heap allocations by replacing the global new and delete operators and by giving Bullet
 * its own allocation functions. These paths raise one shared counter, and a caller measures a
 * stretch of code by subtracting two readings of it. Memory comes from malloc or aligned_alloc
 * throughout, so a plain free can release it.
 */
#include "bench/game/race/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace race_bench {
namespace {

// Relaxed ordering is enough because only the total matters and no other data is published through
// it.
std::atomic<uint64_t> gAllocations{0};

void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::size_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // Rounds the size up to a multiple of the alignment for aligned_alloc: 40 bytes at 32 become
    // 71 / 32 * 32 = 64. A zero size stays zero and takes one alignment unit below.
    std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}

void* BulletAllocate(size_t size, int alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::aligned_alloc(static_cast<size_t>(alignment), (size + alignment - 1) / alignment * alignment);
}

void BulletFree(void* p) { std::free(p); }

// Exists for its constructor, which installs the pair during static initialisation.
const struct BulletRouting {
    BulletRouting() { btAlignedAllocSetCustomAligned(BulletAllocate, BulletFree); }
} gBulletRouting;

}  // namespace

uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace race_bench

void* operator new(std::size_t size) { return race_bench::Allocate(size); }
void* operator new[](std::size_t size) { return race_bench::Allocate(size); }
// The throwing path is reused and its exception turned into null, so a failed attempt is counted
// too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return race_bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return race_bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return race_bench::AllocateAligned(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return race_bench::AllocateAligned(size, static_cast<std::size_t>(a)); }
// Size and alignment are not needed to free, and releasing memory leaves the count alone.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
