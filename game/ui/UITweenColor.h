#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/UITweenerBase.h"

/// Tweens the colour of a graphic on the object or below it, never past its two ends.
class UITweenColor : public UITweenerBase {
public:
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();

    /// The driven graphic, looked up on first use.
    engine::Graphic* cachedImage();
    engine::Color value();
    void value(engine::Color c);

    static UITweenColor* Begin(engine::GameObject* go, float duration, engine::Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Handle<engine::Graphic> mImage;
};
