/*
 * Shows queued notices by cycling one page through hide and show. The front entry is the one on
 * screen and stays queued until OnHide removes it, so the queue becomes empty only once the last
 * notice has closed.
 */
#include "ui_race/UIPGetNewFunction.h"

#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGetNewFunction);

void UIPGetNewFunction::OnCreateChild() {
    mTitleTxt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Panel/TitleBar/Text"));
    mContainTxt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Panel/ContainTxt"));
    // A tap anywhere on the page.
    if (auto* listener = EventClickListener::Get(pSceneObject()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

void UIPGetNewFunction::AddInfo(const std::string& title, const std::string& contain) {
    mInfoList.push_back({title, contain});
}

void UIPGetNewFunction::OnShow() {
    UIPageCore::OnShow();
    if (mInfoList.empty()) return;
    if (engine::Text* title = mTitleTxt.Get()) title->SetText(mInfoList.front().mTitle);
    if (engine::Text* contain = mContainTxt.Get()) contain->SetText(mInfoList.front().mContain);
}

void UIPGetNewFunction::UIPointerClick(engine::PointerEventData&, engine::GameObject*) { AnimationHide(); }

void UIPGetNewFunction::OnHide() {
    UIPageCore::OnHide();
    // The pop must precede the second test: with two notices, the first hide leaves one and shows
    // the page again, the second leaves none and the page stays hidden.
    if (!mInfoList.empty()) mInfoList.pop_front();
    if (!mInfoList.empty()) AnimationShow();
}
