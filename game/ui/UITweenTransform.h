#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "ui/UITweenerBase.h"

/// Tweens the world position, world rotation and local scale of the object between two transforms
/// (or from where it stood when the run began).
class UITweenTransform : public UITweenerBase {
public:
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    /// Move under to at the end of the run, keeping the world placement.
    bool parentWhenFinished = false;

    static UITweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* to);
    static UITweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* from,
                                   engine::Transform* to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Transform> mTrans;
    engine::Vector3 mPos;
    engine::Quaternion mRot;
    engine::Vector3 mScale;
};
