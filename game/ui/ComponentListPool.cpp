/*
 * Lends out component lists from one static pool, which is built on first use and clears lists
 * through its callback.
 */
#include "ui/ComponentListPool.h"

ObjectPool<ComponentListPool::List>& ComponentListPool::Pool() {
    static ObjectPool<List> s_ComponentListPool({}, [](List& list) { list.clear(); });
    return s_ComponentListPool;
}

ComponentListPool::List* ComponentListPool::Get() { return Pool().Get(); }

void ComponentListPool::Release(List* list) { Pool().Release(list); }
