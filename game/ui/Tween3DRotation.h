#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/UITweenerBase.h"

/// Tweens the local rotation of any object's transform through its Euler angles in degrees.
class Tween3DRotation : public UITweenerBase {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    engine::Transform* cachedTransform();
    engine::Quaternion value();
    void value(engine::Quaternion rotation);

    /// To the angles as given, from the current ones brought into 0..360.
    static Tween3DRotation* Begin(engine::GameObject* go, float duration, engine::Vector3 eulerAngles);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Transform> mTrans;
};
