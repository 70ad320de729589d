#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Shadow.h"
#include "ui/UITweenerBase.h"

/// Tweens the effect distance of the object's plain shadow (never an outline; none is added).
class UITweenShadowDistance : public UITweenerBase {
public:
    engine::Vector2 from;
    engine::Vector2 to;

    engine::Shadow* cachedShadow();
    engine::Vector2 value();
    void value(engine::Vector2 distance);

    static UITweenShadowDistance* Begin(engine::GameObject* go, float duration, engine::Vector2 to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Shadow> mShadow;
};
