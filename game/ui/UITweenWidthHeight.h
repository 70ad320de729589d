#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITweenerBase.h"

/// Tweens the size delta of the rect transform.
class UITweenWidthHeight : public UITweenerBase {
public:
    engine::Vector2 from;
    engine::Vector2 to;

    engine::RectTransform* cachedRect();
    engine::Vector2 value();
    void value(engine::Vector2 size);

    /// Resize the widget's object from its current size to size.
    static UITweenWidthHeight* Begin(UITweenWidthHeight* widget, float duration, engine::Vector2 size);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::RectTransform> mRectTransform;
};
