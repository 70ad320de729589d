/*
 * Runs one tip at a time through waiting, showing and closing. ShowTips closes the current tip,
 * stores the new page and control, and activates at once or lets Update count down the delay.
 * Update must run every frame, since it also advances the fade, applies its alpha and checks that
 * page and control are still there.
 */
#include "ui/TipsData.h"

void TipsData::ShowTips(RectTips* info) {
    if (!mTipsFactory) return;
    if (UITipsPageCore* page = mTipsFactory->CreateAndGetSysTipsPage()) ShowTips(page, info);
}

void TipsData::ShowTips(UITipsPageCore* tips, RectTips* info) {
    CloseTips();
    if (!tips || !info) return;
    mShowing = true;
    mShowEscapedTime = 0.0f;
    mShowDelay = info->pShowTrigger_Delay();
    mCurTips = engine::Handle<UITipsPageCore>(tips);
    mRectTips = engine::Handle<RectTips>(info);
    if (mShowDelay <= 0.0f) Atom_ActiveTips();
}

void TipsData::HideTips(RectTips* info) {
    // Only the owner may close, so a late hide from a control whose tip was already replaced
    // leaves the newer tip open.
    if (info && info == mRectTips.Get()) CloseTips();
}

void TipsData::Destroy() {
    CloseTips();
    mTipsFactory.reset();
}

void TipsData::SetTipsPageAlpha(UIPageCore* page, float alpha) {
    if (page && !page->pIsDestroy()) page->pAlpha(alpha);
}

void TipsData::CloseTips() {
    if (UITipsPageCore* page = mCurTips.Get()) page->Hide();
    mCurTips.Reset();
    mRectTips.Reset();
    mShowing = false;
    mShowEscapedTime = 0.0f;
    mShowDelay = 0.0f;
    if (mTipsFadeData.IsShowing()) mTipsFadeData.BeginHide();
}

void TipsData::Atom_ActiveTips() {
    UITipsPageCore* page = mCurTips.Get();
    RectTips* info = mRectTips.Get();
    if (!page || !info) return;
    page->AttachTips(info);
    mTipsFadeData.BeginShow();
    // The alpha is applied before Show, so the page does not appear with a value left from earlier
    // use.
    SetTipsPageAlpha(page, mTipsFadeData.GetAlpha());
    page->Show();
}

bool TipsData::InfoValid() const {
    RectTips* info = mRectTips.Get();
    if (!info) return false;
    engine::RectTransform* target = info->pTarget();
    return target && target->gameObject() && target->gameObject()->ActiveInHierarchy();
}

void TipsData::Update(float deltaTime) {
    UITipsPageCore* page = mCurTips.Get();
    if (mShowing && (!page || page->pIsDestroy() || !InfoValid())) {
        CloseTips();
        page = nullptr;
    }
    mTipsFadeData.Tick(deltaTime);
    // During the delay the page is not visible yet, which must not be taken for a page that was
    // hidden from elsewhere.
    bool pending = mShowing && mShowDelay > 0.0f;
    if ((!page || !page->pVisible()) && !pending && mTipsFadeData.IsShowing()) mTipsFadeData.BeginHide();
    if (page && !page->pIsDestroy() && page->pVisible()) {
        // Counts visible time only, so the show delay does not shorten the time-out.
        mShowEscapedTime += deltaTime;
        SetTipsPageAlpha(page, mTipsFadeData.GetAlpha());
    }
    if (mShowing && mRectTips.Get() && mShowDelay > 0.0f) {
        mShowDelay -= deltaTime;
        if (mShowDelay <= 0.0f) {
            mShowDelay = 0.0f;
            Atom_ActiveTips();
        }
    }
    RectTips* info = mRectTips.Get();
    if (mShowing && info && info->GetFinalHideTrigger() == RectTips::Trigger::OnHideTimeover &&
        mShowEscapedTime >= info->pHideTrigger_Timeover())
        CloseTips();
}
