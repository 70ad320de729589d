#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "ui/UITweenerBase.h"

/// Tweens the preferred width (x) and height (y) of the object's layout element.
class UITweenLayoutPreferredSize : public UITweenerBase {
public:
    engine::Vector2 from{1.0f, 1.0f};
    engine::Vector2 to{1.0f, 1.0f};

    engine::LayoutElement* cachedLayout();
    engine::Vector2 value();
    void value(engine::Vector2 size);

    static UITweenLayoutPreferredSize* Begin(engine::GameObject* go, float duration, engine::Vector2 size);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::LayoutElement> mLayout;
};
