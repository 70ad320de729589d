/*
 * Finds an effect pool by resource id and passes the request on to it. Callers take a copy, bare
 * or with its record, and hand it back by id or by record; the record carries the id that
 * GetGOInfoIns wrote into it, which leads it back to the same pool.
 */
#include "race/LogicGOCache.h"

#include "foundation/Singleton.h"

LogicGOCache& LogicGOCache::instance() { return Singleton<LogicGOCache>::Instance(); }

bool LogicGOCache::isInstanceExist() { return Singleton<LogicGOCache>::IsLoadInstance(); }

GOCacheInfo* LogicGOCache::PoolOf(int32_t id) const {
    auto it = mSceneGOCacheDic.find(id);
    // The pointer is borrowed from the map's shared pointer and must not be kept beyond the entry.
    return it == mSceneGOCacheDic.end() ? nullptr : it->second.get();
}

engine::GameObject* LogicGOCache::GetGOIns(int32_t id, float liveTime, engine::Transform* follow, EFollowIgnore ignore) {
    GOCacheInfo* pool = PoolOf(id);
    return pool ? pool->GetGOIns(liveTime, follow, ignore) : nullptr;
}

std::shared_ptr<GOInfo> LogicGOCache::GetGOInfoIns(int32_t id, float liveTime, engine::Transform* follow,
                                                   EFollowIgnore ignore) {
    GOCacheInfo* pool = PoolOf(id);
    std::shared_ptr<GOInfo> info = pool ? pool->GetGOInfoIns(liveTime, follow, ignore) : nullptr;
    if (info) info->mGOResId = id;
    return info;
}

void LogicGOCache::DelGOIns(int32_t id, engine::GameObject* go) {
    if (GOCacheInfo* pool = PoolOf(id)) pool->DelGOIns(go);
}

void LogicGOCache::DelGOIns(const std::shared_ptr<GOInfo>& info) {
    if (info) DelGOIns(info->mGOResId, info->mGO.Get());
}

void LogicGOCache::WarmUpGOCache() {
    // A copy is taken with live time -1 and nothing to follow, then handed straight back; a pool
    // that gives none is passed over.
    for (auto& [id, pool] : mSceneGOCacheDic)
        if (engine::GameObject* go = pool->GetGOIns(-1.0f, nullptr, EFollowIgnore::NONE)) pool->DelGOIns(go);
}

void LogicGOCache::DoUpdate(float deltaTime) {
    for (auto& [id, pool] : mSceneGOCacheDic) pool->DoUpdate(deltaTime);
}

void LogicGOCache::DoDestroy(bool replay) {
    if (replay) return;
    for (auto& [id, pool] : mSceneGOCacheDic) pool->DestroyAllGOIns();
}
