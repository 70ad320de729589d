#include "ui/UIPSysFloatTips.h"

#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/RectContentSizeFitter.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPSysFloatTips);

namespace {
UIPSysFloatTips::MoveTween& CurrentMoveTween() {
    static UIPSysFloatTips::MoveTween tween;
    return tween;
}

engine::Routine WaitFramesThenCall(UIPSysFloatTips::NextFrameCallBack callback, int32_t frames, std::any param) {
    for (int32_t i = 0; i < frames; ++i) co_await engine::WaitForEndOfFrame{};
    if (callback) callback(param);
}
}  // namespace

void UIPSysFloatTips::SetMoveTween(MoveTween tween) { CurrentMoveTween() = std::move(tween); }

void UIPSysFloatTips::OnCreateChild() {
    UIPageCore::OnCreateChild();
    mTxtContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text"));
}

void UIPSysFloatTips::OnShow() {
    UIPageCore::OnShow();
    // The page takes its final size from the text before it moves.
    auto* fitter = pSceneObject()->GetComponent<RectContentSizeFitter>();
    if (!fitter) return;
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
    float target = lastTop + pPixelHeight() * 0.5f + (pagePre ? pagePre->pPixelHeight() * 0.5f : 0.0f);
    engine::Vector3 from = rt->AnchoredPosition3D();
    // A page without the move tween stays where it is.
    if (auto& tween = CurrentMoveTween()) tween(this, from, {from.x, target, from.z});
    return target;
}

void UIPSysFloatTips::InvokeNextFrame(NextFrameCallBack callback, int32_t frames, std::any param) {
    StartRoutine(WaitFramesThenCall(std::move(callback), frames < 2 ? 1 : frames, std::move(param)));
}
