#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "race/EFollowIgnore.h"

namespace engine {
class ParticleSystem;
}

/// One pooled copy of an effect and how it is used: what it follows and how long it stays out.
class GOInfo {
public:
    /// The registry id of its pool.
    int32_t mGOResId = 0;
    engine::Handle<engine::GameObject> mGO;
    engine::Handle<engine::Transform> mTrans;
    /// Nothing sets or reads it.
    engine::Handle<engine::ParticleSystem> mPS;
    /// The transform it follows, or none.
    engine::Handle<engine::Transform> mFollow;
    /// The axes it keeps its own coordinate on.
    EFollowIgnore mFollowIgnore = EFollowIgnore::NONE;
    /// Seconds until it goes back to its pool by itself; -1 for never.
    float mLiveTime = -1.0f;
};
