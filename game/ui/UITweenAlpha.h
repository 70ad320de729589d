#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "ui/UITweenerBase.h"

/// Tweens the alpha of the object's canvas group, else of a graphic's colour.
class UITweenAlpha : public UITweenerBase {
public:
    float from = 0.0f;
    float to = 1.0f;
    /// With a spine graphic: scale the written alpha by the alpha it had when the run began.
    bool m_MultSpineAlpha = false;
    bool m_IsSpineGraphic = false;

    float value();
    void value(float alpha);
    /// Find the driven canvas group or graphic once.
    void Cache();

    /// Fade the widget's object from its current alpha to alpha.
    static UITweenAlpha* Begin(UITweenAlpha* widget, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    template <typename T>
    friend struct engine::ComponentDescription;
    bool mCached = false;
    engine::Handle<engine::CanvasGroup> mCanvasGroup;
    engine::Handle<engine::Graphic> mGraphic;
    float m_BeginAlpha = 1.0f;
    bool m_IsFirstUpdate = true;
};
