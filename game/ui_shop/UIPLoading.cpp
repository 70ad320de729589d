#include "ui_shop/UIPLoading.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPLoading);

void UIPLoading::OnCreateChild() {
    mSliderProgress = GetChildCtrl<engine::Slider>("Slider_Progress");
    if (engine::RectTransform* text = GetChildCtrl("Slider_Progress/Text_Progress"))
        mTextLoadProgress = engine::Handle<engine::GameObject>(text->gameObject());
}

void UIPLoading::OnShow() {
    UIPageCore::OnShow();
    if (engine::GameObject* text = mTextLoadProgress.Get()) text->SetActive(true);
}

void UIPLoading::SetProgress(float progress) {
    if (engine::Slider* slider = mSliderProgress.Get()) slider->SetValue(slider->MaxValue() * progress);
}
