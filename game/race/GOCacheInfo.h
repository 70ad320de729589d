#pragma once

#include <memory>
#include <string>
#include <vector>

#include "race/GOInfo.h"

namespace engine {
class Template;
}

/// A pool of copies of one effect template: hands copies out with an optional life and transform to
/// follow, takes them back, parks idle ones far off the scene and destroys surplus idle ones slowly.
class GOCacheInfo {
public:
    /// Idle copies are parked here.
    static const engine::Vector3 PARK_POSITION;
    /// More idle copies than this are trimmed one every DESTROY_FREQ_TIME seconds.
    static constexpr size_t MAX_IDLE = 5;
    /// Seconds without a take after which an idle copy may go.
    static constexpr float NOT_GET_TRIM_TIME = 4.0f;
    static constexpr float DESTROY_FREQ_TIME = 0.5f;

    /// A pool of the template at the path, loaded now.
    explicit GOCacheInfo(std::string objPath);

    /// A copy's object, following and living as given (life -1: until returned); none without a template.
    engine::GameObject* GetGOIns(float liveTime, engine::Transform* follow, EFollowIgnore ignore);
    /// The same copy's record.
    std::shared_ptr<GOInfo> GetGOInfoIns(float liveTime, engine::Transform* follow, EFollowIgnore ignore);
    /// Take a copy back; an object that is not out is ignored.
    void DelGOIns(engine::GameObject* go);
    /// Take back the copy at that place in the list of copies out.
    void DelGOInsAt(size_t index);
    /// Follow, age and return the copies out, and trim the idle ones.
    void DoUpdate(float deltaTime);
    /// Destroy every copy, idle or out; the template stays loaded.
    void DestroyAllGOIns();

    std::string mObjPath;
    std::shared_ptr<const engine::Template> mObjBase;
    /// Seconds since a copy was last taken.
    float mNotGetTimeElapse = 0.0f;
    /// Countdown to the next destruction of an idle copy.
    float mDestroyCacheFreqTime = 0.0f;
    /// Idle copies, oldest first.
    std::vector<std::shared_ptr<GOInfo>> mGOCacheList;
    /// Copies out.
    std::vector<std::shared_ptr<GOInfo>> mGOActiveList;

private:
    void Trim(float deltaTime);
};
