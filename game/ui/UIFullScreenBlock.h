#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "ui/UIBlockBase.h"

class UIPageCore;

/// The dimming backdrop under the frontmost visible modal page: it fades with the page, takes its
/// darkness from the page's settings and hands a tap on it to the page.
class UIFullScreenBlock : public UIBlockBase, public engine::IPointerClickHandler {
public:
    static constexpr engine::Color BG_COLOR{0.0f, 0.0f, 0.0f, 0.6f};

    /// Add the component to the node's object; none without an object.
    static UIFullScreenBlock* Create(engine::RectTransform* node);

    /// Attach to a modal page and show; with none, hide.
    void ShowWithPage(UIPageCore* page);
    /// Towards the attached page's darkness.
    void FadeIn(float fadeTime);
    /// Towards transparent; the backdrop stays shown and keeps swallowing taps.
    void FadeOut(float fadeTime);
    /// The image's alpha, keeping its colour.
    void SetAlpha(float alpha);
    engine::Image* pImage();
    engine::Canvas* pCanvas();
    /// The page the backdrop serves, or none.
    UIPageCore* pAttachPage() const;
    bool pIsFadingIn() const { return mIsFadingIn; }
    bool pIsFadingOut() const { return mIsFadingOut; }
    /// A tap on the backdrop goes to the attached page while it is shown and not still showing.
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnTransformParentChanged() override;
    void OnDisable() override;

private:
    void TweenAlpha(float alpha, float duration);
    void StartFadeFinish(float fadeTime);

    engine::Handle<UIPageCore> mAttachPage;
    engine::Handle<engine::Image> mImage;
    engine::Handle<engine::Canvas> mCanvas;
    bool mIsFadingOut = false;
    bool mIsFadingIn = false;
    engine::RoutineHandle m_CorOnFadeFinish = 0;
};
