#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITweenerBase.h"

/// Tweens the anchored 3D position of the rect transform, or its local position.
class UITweenPosition : public UITweenerBase {
public:
    /// Axes that keep their current value when the position is written.
    enum EIgnore : int32_t { None = 0, X = 1, Y = 2, Z = 4 };

    engine::Vector3 from;
    engine::Vector3 to;
    EIgnore ignore = None;
    bool localPositionSpace = false;

    engine::RectTransform* cachedTransform();
    engine::Vector3 value();
    void value(engine::Vector3 position);

    static UITweenPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 position);
    static UITweenPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 position,
                                  bool localPositionSpace);

protected:
    void Awake() override { cachedTransform(); }
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::RectTransform> mRectTransform;
};
