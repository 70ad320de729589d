/*
 * Recycles copies of one template between an idle and an active list, so a new copy is
 * instantiated only when no idle one is left. Taking a copy moves its record to the active list;
 * DoUpdate then follows the target, counts down the life and returns expired copies. Returned
 * copies are only moved far away, not deactivated. Lives and trimming advance through DoUpdate
 * alone.
 */
#include "race/GOCacheInfo.h"

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

const engine::Vector3 GOCacheInfo::PARK_POSITION{0.0f, 10000.0f, 0.0f};

// mObjPath is declared before mObjBase, so it is already filled when Load reads it.
GOCacheInfo::GOCacheInfo(std::string objPath)
    : mObjPath(std::move(objPath)), mObjBase(engine::Resources::Load<engine::Template>(mObjPath)) {}

engine::GameObject* GOCacheInfo::GetGOIns(float liveTime, engine::Transform* follow, EFollowIgnore ignore) {
    std::shared_ptr<GOInfo> info = GetGOInfoIns(liveTime, follow, ignore);
    return info ? info->mGO.Get() : nullptr;
}

std::shared_ptr<GOInfo> GOCacheInfo::GetGOInfoIns(float liveTime, engine::Transform* follow, EFollowIgnore ignore) {
    // Copies that went with their scene are no use any more.
    std::erase_if(mGOCacheList, [](const std::shared_ptr<GOInfo>& info) { return !info->mGO; });
    std::shared_ptr<GOInfo> info;
    if (mGOCacheList.empty()) {
        engine::GameObject* copy = mObjBase ? mObjBase->Instantiate() : nullptr;
        if (!copy) return nullptr;
        info = std::make_shared<GOInfo>();
        info->mGO = copy;
        info->mTrans = copy->transform();
        copy->transform()->SetPosition(PARK_POSITION);
    } else {
        // Reuse takes the front of the list, while Trim destroys from the back.
        info = mGOCacheList.front();
        mGOCacheList.erase(mGOCacheList.begin());
    }
    info->mFollow = follow;
    info->mLiveTime = liveTime;
    info->mFollowIgnore = ignore;
    mGOActiveList.push_back(info);
    mNotGetTimeElapse = 0.0f;
    return info;
}

void GOCacheInfo::DelGOIns(engine::GameObject* go) {
    for (size_t i = mGOActiveList.size(); i-- > 0;)
        if (mGOActiveList[i]->mGO.Get() == go) {
            DelGOInsAt(i);
            return;
        }
}

void GOCacheInfo::DelGOInsAt(size_t index) {
    if (index >= mGOActiveList.size()) return;
    std::shared_ptr<GOInfo> info = mGOActiveList[index];
    // A copy whose object is gone still goes to the idle list; the next take drops it there.
    if (engine::Transform* t = info->mTrans.Get()) t->SetPosition(PARK_POSITION);
    mGOCacheList.push_back(info);
    mGOActiveList.erase(mGOActiveList.begin() + static_cast<std::ptrdiff_t>(index));
}

void GOCacheInfo::DoUpdate(float deltaTime) {
    mNotGetTimeElapse += deltaTime;
    // Counting down keeps the remaining indices valid when DelGOInsAt erases the current entry.
    for (size_t i = mGOActiveList.size(); i-- > 0;) {
        GOInfo& info = *mGOActiveList[i];
        engine::Transform* self = info.mTrans.Get();
        if (engine::Transform* followed = info.mFollow.Get(); followed && self) {
            auto ignore = static_cast<int32_t>(info.mFollowIgnore);
            engine::Vector3 own = self->Position();
            engine::Vector3 target = followed->Position();
            // With IGNORE_Y, a copy at height 1 following a target at (5, 3, 7) moves to (5, 1,
            // 7).
            self->SetPosition({ignore & static_cast<int32_t>(EFollowIgnore::IGNORE_X) ? own.x : target.x,
                               ignore & static_cast<int32_t>(EFollowIgnore::IGNORE_Y) ? own.y : target.y,
                               ignore & static_cast<int32_t>(EFollowIgnore::IGNORE_Z) ? own.z : target.z});
        }
        // Exactly -1 means no limit. A life of 0.05 with steps of 0.02 goes 0.03, 0.01, -0.01 and
        // ends on the third update.
        if (info.mLiveTime != -1.0f) {
            info.mLiveTime -= deltaTime;
            if (info.mLiveTime < 0.0f) DelGOInsAt(i);
        }
    }
    Trim(deltaTime);
}

void GOCacheInfo::Trim(float deltaTime) {
    if (mGOCacheList.size() <= MAX_IDLE && mNotGetTimeElapse <= NOT_GET_TRIM_TIME) return;
    // One idle copy is left here, so the next take need not instantiate.
    if (mGOCacheList.size() >= 2) {
        mDestroyCacheFreqTime -= deltaTime;
        if (mDestroyCacheFreqTime < 0.0f) {
            if (engine::GameObject* go = mGOCacheList.back()->mGO.Get()) engine::GameObject::Destroy(go);
            mGOCacheList.pop_back();
            mDestroyCacheFreqTime = DESTROY_FREQ_TIME;
        }
    }
    // The quiet time restarts after every pass, so with five or fewer idle copies the next pass
    // waits for another 4 seconds without a take.
    mNotGetTimeElapse = 0.0f;
}

void GOCacheInfo::DestroyAllGOIns() {
    for (auto* list : {&mGOCacheList, &mGOActiveList}) {
        for (const auto& info : *list)
            if (engine::GameObject* go = info->mGO.Get()) engine::GameObject::Destroy(go);
        list->clear();
    }
}
