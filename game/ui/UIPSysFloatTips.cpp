/*
 * Shows a single notice and slides it to its place in a stack. Show sizes the page to its text, so
 * SetText belongs before it, and AnimMove relies on the resulting heights to work out the place.
 * The caller walks the stack from the newest notice and feeds each returned value into the next
 * call.
 */
#include "ui/UIPSysFloatTips.h"

#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlayTween.h"
#include "ui/RectContentSizeFitter.h"
#include "ui/UIPageRegistry.h"
#include "ui/UITweenPosition.h"

KIVO_REGISTER_PAGE(UIPSysFloatTips);

namespace {

// Callback and param are taken by value, so they live in the routine across the waits.
engine::Routine WaitFramesThenCall(UIPSysFloatTips::NextFrameCallBack callback, int32_t frames, std::any param) {
    for (int32_t i = 0; i < frames; ++i) co_await engine::WaitForEndOfFrame{};
    if (callback) callback(param);
}
}  // namespace

void UIPSysFloatTips::OnCreateChild() {
    UIPageCore::OnCreateChild();
    mTxtContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text"));
}

void UIPSysFloatTips::Show() {
    UIPageCore::Show();
    // The page takes its final size from the text before it moves.
    auto* fitter = pSceneObject()->GetComponent<RectContentSizeFitter>();
    if (!fitter) return;
    // Width is settled before height is calculated, because the height of wrapped text depends on
    // its width.
    fitter->CalculateLayoutInputHorizontal();
    fitter->SetLayoutHorizontal();
    fitter->CalculateLayoutInputVertical();
    fitter->SetLayoutVertical();
}

void UIPSysFloatTips::SetText(const std::string& text) {
    if (auto* txt = mTxtContent.Get()) txt->SetText(text);
}

float UIPSysFloatTips::AnimMove(int32_t index, float lastTop, UIPSysFloatTips* pagePre) {
    if (index == 0) return lastTop;
    auto* rt = pRectTransform();
    if (index == 1) return rt->AnchoredPosition().y;
    // Half of each neighbour's height separates the two centres: lastTop 100, own height 40 and
    // previous height 60 give 100 + 20 + 30 = 150.
    float target = lastTop + pPixelHeight() * 0.5f + (pagePre ? pagePre->pPixelHeight() * 0.5f : 0.0f);
    engine::Vector3 from = rt->AnchoredPosition3D();
    // The page's "TweenMove" is retargeted, then its "Move" group replayed.
    if (auto* tween = UITweenerBase::GetTween<UITweenPosition>(gameObject(), std::string("TweenMove"))) {
        tween->SetEnabled(false);
        // Starting from the present position lets an interrupted slide carry on without a jump.
        tween->from = from;
        tween->to = {from.x, target, from.z};
    }
    if (PlayTween* move = PlayTween::GetPlayTween(gameObject(), std::string("Move"))) {
        move->Stop();
        move->Play(true);
    }
    // The destination, not the present position, so the next notice stacks on where this one will
    // land.
    return target;
}

void UIPSysFloatTips::InvokeNextFrame(NextFrameCallBack callback, int32_t frames, std::any param) {
    // A count of 0 or less still waits one frame end, so the callback does not run inside this
    // call.
    StartRoutine(WaitFramesThenCall(std::move(callback), frames < 2 ? 1 : frames, std::move(param)));
}
