/*
 * Opens, ages and closes the rows' balloons. The open flag and the timer live in the rows, so
 * nothing is kept here, and a FindByClick result can go straight to Open, which ignores null.
 */
#include "ui_menu/UIAttrBarBalloons.h"

#include "ui_menu/UIAttrBarForDirver.h"

namespace {

// Flag and object change together because Tick goes by the flag alone. The bar must not be null.
void ShowBalloon(UIAttrBarForDirver* bar, bool show) {
    bar->mIsDescBarShow = show;
    if (engine::RectTransform* balloon = bar->mDescBar.Get()) balloon->gameObject()->SetActive(show);
}

}  // namespace

void UIAttrBarBalloons::Open(UIAttrBarForDirver* tapped, std::span<UIAttrBarForDirver* const> bars) {
    if (!tapped) return;
    for (UIAttrBarForDirver* bar : bars)
        if (bar && bar != tapped) ShowBalloon(bar, false);
    tapped->mShowTime = 0.0f;
    ShowBalloon(tapped, true);
}

void UIAttrBarBalloons::Tick(std::span<UIAttrBarForDirver* const> bars, float deltaTime) {
    for (UIAttrBarForDirver* bar : bars) {
        if (!bar || !bar->mIsDescBarShow) continue;
        bar->mShowTime += deltaTime;
        // At exactly four seconds the balloon stays; the next frame with time in it closes it.
        if (bar->mShowTime > SHOW_SECONDS) ShowBalloon(bar, false);
    }
}

UIAttrBarForDirver* UIAttrBarBalloons::FindByClick(std::span<UIAttrBarForDirver* const> bars,
                                                   const engine::GameObject* clicked) {
    if (!clicked) return nullptr;
    for (UIAttrBarForDirver* bar : bars)
        if (bar && bar->mImgClick.Get() && bar->mImgClick.Get()->gameObject() == clicked) return bar;
    return nullptr;
}
