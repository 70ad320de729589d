#pragma once

#include <cstdint>

namespace race_bench {

/// Heap allocations made so far by this process: operator new (every form) and Bullet's allocator
/// (routed through the counter from static initialisation on, before any collision world exists).
uint64_t AllocationCount();

}  // namespace race_bench
