#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITweenerBase.h"

/// Tweens the local scale of the rect transform (or of the plain transform of a non-UI object).
class UITweenScale : public UITweenerBase {
public:
    /// Axes that keep their current value when the scale is written.
    enum EIgnore : int32_t { None = 0, X = 1, Y = 2, Z = 4 };

    engine::Vector3 from = engine::Vector3::One();
    engine::Vector3 to = engine::Vector3::One();
    EIgnore ignore = None;

    engine::Transform* cachedTransform();
    engine::Vector3 value();
    void value(engine::Vector3 scale);

    static UITweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::RectTransform> mRect;
};
