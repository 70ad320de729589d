#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "race/GOCacheInfo.h"

/// The registry of effect pools by resource id. The race ticks it every frame and clears it at its
/// tear-down; nothing registers a pool, so every request gives none.
class LogicGOCache {
public:
    /// The one instance, created on first use.
    static LogicGOCache& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    LogicGOCache() = default;
    LogicGOCache(const LogicGOCache&) = delete;
    LogicGOCache& operator=(const LogicGOCache&) = delete;

    /// A copy's object from the pool of the id; none without such a pool.
    engine::GameObject* GetGOIns(int32_t id, float liveTime, engine::Transform* follow, EFollowIgnore ignore);
    /// A copy's record, its pool's id set; none without such a pool.
    std::shared_ptr<GOInfo> GetGOInfoIns(int32_t id, float liveTime, engine::Transform* follow, EFollowIgnore ignore);
    /// Return a copy to the pool of the id; nothing without such a pool.
    void DelGOIns(int32_t id, engine::GameObject* go);
    /// Return a copy to the pool its record names; nothing for none.
    void DelGOIns(const std::shared_ptr<GOInfo>& info);
    /// Leave one idle copy in every pool; nothing calls it.
    void WarmUpGOCache();
    /// Every pool's frame.
    void DoUpdate(float deltaTime);
    /// Unless replaying, destroy every pool's copies; the pools stay registered.
    void DoDestroy(bool replay);

    std::map<int32_t, std::shared_ptr<GOCacheInfo>> mSceneGOCacheDic;

private:
    GOCacheInfo* PoolOf(int32_t id) const;
};
