#pragma once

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

private:
    static ObjectPool<List>& Pool();
};
