#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "ui/IUITipsFactory.h"
#include "ui/RectTips.h"
#include "ui/TipsFadeData.h"
#include "ui/UITipsPageCore.h"

class UIPageCore;

/// The single open rect tip: waits out its delay, fades it in, closes it on its time-out, when its
/// control leaves the active scene or when its page is destroyed.
class TipsData {
public:
    /// Install the factory of tip pages (none leaves rect tips without effect).
    void SetTipsFactory(std::shared_ptr<IUITipsFactory> factory) { mTipsFactory = std::move(factory); }
    /// Open a tip for the control with a page from the factory.
    void ShowTips(RectTips* info);
    /// Open a tip with the given page.
    void ShowTips(UITipsPageCore* tips, RectTips* info);
    /// Close the tip if it belongs to this control.
    void HideTips(RectTips* info);
    /// The per-frame step, with the unscaled frame time.
    void Update(float deltaTime);
    UITipsPageCore* GetCurTips() const { return mCurTips.Get(); }
    /// Close the tip and drop the factory.
    void Destroy();
    static void SetTipsPageAlpha(UIPageCore* page, float alpha);

    bool pShowing() const { return mShowing; }
    float pShowEscapedTime() const { return mShowEscapedTime; }
    float pShowDelay() const { return mShowDelay; }
    const TipsFadeData& pTipsFadeData() const { return mTipsFadeData; }

private:
    void CloseTips();
    void Atom_ActiveTips();
    bool InfoValid() const;

    bool mShowing = false;
    float mShowEscapedTime = 0.0f;
    float mShowDelay = 0.0f;
    engine::Handle<RectTips> mRectTips;
    TipsFadeData mTipsFadeData;
    engine::Handle<UITipsPageCore> mCurTips;
    std::shared_ptr<IUITipsFactory> mTipsFactory;
};
