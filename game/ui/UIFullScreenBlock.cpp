/*
 * Drives a stretched image whose alpha dims the screen on behalf of one attached page.
 * ShowWithPage stores the page and tweens towards the darkness in its settings; FadeIn reads the
 * same settings through the handle, and clicks are passed on to that page. FadeIn and FadeOut
 * exclude each other: each cancels the other's timer first, and one shared routine clears both
 * flags once the fade time is over.
 */
#include "ui/UIFullScreenBlock.h"

#include "ui/UIPageCore.h"
#include "ui/UISystem.h"
#include "ui/UITweenColor.h"

namespace {
// Runs beside the colour tween rather than being driven by it. The pointers aim at the block's own
// flags, so the block has to outlive the wait.
engine::Routine FadeFinish(float fadeTime, bool* fadingIn, bool* fadingOut) {
    co_await engine::WaitForSeconds{fadeTime};
    *fadingIn = false;
    *fadingOut = false;
}
}  // namespace

UIFullScreenBlock* UIFullScreenBlock::Create(engine::RectTransform* node) {
    if (!node || !node->gameObject()) return nullptr;
    return node->gameObject()->AddComponent<UIFullScreenBlock>();
}


void UIFullScreenBlock::Awake() {
    if (auto* image = pImage()) {
        image->SetSprite(UISystem::pWhiteSprite());
        image->SetColor(BG_COLOR);
    }
}

void UIFullScreenBlock::OnTransformParentChanged() {
    auto* rt = pRectTransform();
    if (!rt) return;
    // Anchors at 0 and 1 with zero offsets make the rectangle fill whatever parent it has just
    // been given.
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt->SetOffsetMin({0.0f, 0.0f});
    rt->SetOffsetMax({0.0f, 0.0f});
}

void UIFullScreenBlock::OnDisable() { mAttachPage.Reset(); }

engine::Image* UIFullScreenBlock::pImage() {
    if (!mImage.Get()) mImage = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    return mImage.Get();
}

engine::Canvas* UIFullScreenBlock::pCanvas() {
    if (!mCanvas.Get()) mCanvas = engine::Handle<engine::Canvas>(GetComponent<engine::Canvas>());
    return mCanvas.Get();
}

UIPageCore* UIFullScreenBlock::pAttachPage() const { return mAttachPage.Get(); }

void UIFullScreenBlock::SetAlpha(float alpha) {
    if (auto* image = pImage()) {
        engine::Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    }
}

void UIFullScreenBlock::TweenAlpha(float alpha, float duration) {
    auto* image = pImage();
    if (!image) return;
    engine::Color from = image->GetColor();
    // The target copies the current colour, so only the alpha moves.
    engine::Color to = from;
    to.a = alpha;
    UITweenColor::Begin(pSceneObject(), duration, to);
}

void UIFullScreenBlock::ShowWithPage(UIPageCore* page) {
    if (!page) {
        Hide();
        return;
    }
    // A hidden block starts from clear; a visible one keeps its present alpha and moves on to the
    // new page's. Asking again for the same page returns early, so a running tween is not
    // restarted.
    if (!pVisible())
        SetAlpha(0.0f);
    else if (mAttachPage.Get() == page)
        return;
    mAttachPage = engine::Handle<UIPageCore>(page);
    BackDark dark = page->Settings().pBackDark();
    TweenAlpha(dark.pAlpha(), dark.pTime());
    Show();
}

void UIFullScreenBlock::StartFadeFinish(float fadeTime) {
    if (m_CorOnFadeFinish) StopRoutine(m_CorOnFadeFinish);
    m_CorOnFadeFinish = StartRoutine(FadeFinish(fadeTime, &mIsFadingIn, &mIsFadingOut));
}

void UIFullScreenBlock::FadeOut(float fadeTime) {
    if (mIsFadingOut) return;
    if (mIsFadingIn) {
        // A timer left running would end the new fade early: FadeIn(1.0) reversed after 0.4 s
        // would clear mIsFadingOut 0.6 s into the fade-out.
        if (m_CorOnFadeFinish) StopRoutine(m_CorOnFadeFinish);
        m_CorOnFadeFinish = 0;
        mIsFadingIn = false;
    }
    mIsFadingOut = true;
    TweenAlpha(0.0f, fadeTime);
    StartFadeFinish(fadeTime);
}

void UIFullScreenBlock::FadeIn(float fadeTime) {
    if (mIsFadingIn) return;
    if (mIsFadingOut) {
        if (m_CorOnFadeFinish) StopRoutine(m_CorOnFadeFinish);
        m_CorOnFadeFinish = 0;
        mIsFadingOut = false;
    }
    mIsFadingIn = true;
    UIPageCore* page = mAttachPage.Get();
    // With no page attached, as after OnDisable, the goal is BG_COLOR's 0.6.
    TweenAlpha(page ? page->Settings().pBackDark().pAlpha() : BG_COLOR.a, fadeTime);
    StartFadeFinish(fadeTime);
}

void UIFullScreenBlock::OnPointerClick(engine::PointerEventData&) {
    UIPageCore* page = mAttachPage.Get();
    if (page && page->pVisible() && !page->pIsAnimationShow()) page->OnClickModalBackground();
}
