#pragma once

#include <cstdint>
#include <vector>

#include "ui/ObjectPool.h"

namespace engine {
class Component;
}

/// The shared pool of component lists for lookups that must not allocate every frame.
class ComponentListPool {
public:
    using List = std::vector<engine::Component*>;

    /// An empty list from the shared pool.
    static List* Get();
    /// Give a list back; it is emptied and keeps its capacity.
    static void Release(List* list);
    /// Lists the pool has made.
    static int32_t countAll() { return Pool().countAll(); }
    /// Lists waiting in the pool.
    static int32_t countInactive() { return Pool().countInactive(); }

private:
    static ObjectPool<List>& Pool();
};
