#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/UITweenerBase.h"

/// Tweens the local rotation of the rect transform through its Euler angles in degrees.
class UITweenRotation : public UITweenerBase {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    engine::Transform* cachedTransform();
    engine::Quaternion value();
    void value(engine::Quaternion rotation);

    static UITweenRotation* Begin(engine::GameObject* go, float duration, engine::Quaternion rotation);
    /// Each angle brought into 0..360.
    static engine::Vector3 WrapAngles(engine::Vector3 euler);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Transform> mTrans;
};
