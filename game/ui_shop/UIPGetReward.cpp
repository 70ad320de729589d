/*
 * Shows a popup with a title, a text and a list of reward items, sized to how many there are.
 * ShowOnPage stores the hide callback and the follow-up settings, then ShowWithData fills the page
 * and starts the show animation. The close button only starts the hide animation; the rest happens
 * in OnHide, which runs the callback, ends the effect, deletes the page and, if asked, pops the
 * next reward. Whatever OnHide needs must therefore be set before the popup is hidden.
 */
#include "ui_shop/UIPGetReward.h"

#include "data/ItemSystem.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/EventClickListener.h"
#include "ui/PlaySound.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPGetReward);
// The caller's action runs when the hide animation ends.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGetReward);

namespace {

void SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

}  // namespace

void UIPGetReward::OnCreateChild() {
    mPosTextOnly = engine::Handle<engine::RectTransform>(GetChildCtrl("Pos_TextOnly"));
    mPosSmall = engine::Handle<engine::RectTransform>(GetChildCtrl("Pos_Small"));
    mPosMiddle = engine::Handle<engine::RectTransform>(GetChildCtrl("Pos_Middle"));
    mPosBig = engine::Handle<engine::RectTransform>(GetChildCtrl("Pos_Big"));
    mTextTitle = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Title"));
    mTextContain = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Contain/Text"));
    engine::RectTransform* close = GetChildCtrl("BtnClose");
    mBtnClose = engine::Handle<engine::GameObject>(close ? close->gameObject() : nullptr);
    mScrollList_Item = engine::Handle<engine::ScrollRect>(
        GetChildCtrl<engine::ScrollRect>("Contain/ScrollViewVertical_Item/ScrollRect"));
    mScrollBar = engine::Handle<engine::Scrollbar>(
        GetChildCtrl<engine::Scrollbar>("Contain/ScrollViewVertical_Item/Scrollbar"));
    if (auto* listener = EventClickListener::Get(mBtnClose.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
    // Started in OnShow, advanced in OnTick and destroyed in OnHide.
    mGetRewardEffect = std::make_unique<UIEffectPlayer>(GET_REWARD_EFFECT_TIME, GET_REWARD_EFFECT_RESPATH);
    mGetRewardEffect->pDelayTime(GET_REWARD_EFFECT_DELAY);
}

void UIPGetReward::ShowOnPage(UIPageCore* page, const std::string& title, const std::string& contain,
                              const std::vector<Reward00::Item>& itemList, Callback_Update onHide, bool popNext,
                              Reward00::EShowTime nextShowTime) {
    auto* popup = dynamic_cast<UIPGetReward*>(page);
    // A null page or one of another type is ignored, and onHide is then dropped without being
    // called.
    if (!popup) return;
    popup->pCallback_Update(std::move(onHide));
    popup->pNeedToPopNext(popNext);
    popup->pPopNextShowTime(nextShowTime);
    popup->ShowWithData(title, contain, itemList);
}

void UIPGetReward::ShowWithData(const std::string& title, const std::string& contain,
                                const std::vector<Reward00::Item>& itemList) {
    SetTextOrHide(mTextTitle.Get(), title);
    SetTextOrHide(mTextContain.Get(), contain);
    RebuildItems(itemList);
    AnimationShow();
}

void UIPGetReward::SetItemList(const std::vector<Reward00::Item>& itemList) { RebuildItems(itemList); }

void UIPGetReward::SetTextOrHide(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->gameObject()->SetActive(!value.empty());
    text->SetText(value);
}

void UIPGetReward::RebuildItems(const std::vector<Reward00::Item>& itemList) {
    for (UIRewardItem* cell : mRewardItemList)
        if (cell) engine::GameObject::DestroyImmediate(cell->gameObject());
    mRewardItemList.clear();
    engine::ScrollRect* list = mScrollList_Item.Get();
    engine::RectTransform* content = list ? list->Content() : nullptr;
    if (itemList.empty() || !content) {
        SetShown(list, false);
    } else {
        SetShown(list, true);
        for (size_t i = 0; i < itemList.size(); ++i)
            if (UIRewardItem* cell = UIRewardItem::Create(content)) mRewardItemList.push_back(cell);
        // Cells that could not be created are left out, so the list may be shorter than itemList.
        // Looping over the cells keeps both indexes in range, and the cells take the first items.
        for (size_t i = 0; i < mRewardItemList.size(); ++i) {
            mRewardItemList[i]->pData(itemList[i]);
            if (auto* listener = EventClickListener::Get(mRewardItemList[i]->gameObject()))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    UIPointerClick_Item(data, clicked);
                };
        }
    }
    // The size goes by the cells created, not by the items passed: none takes the text-only size,
    // one the small, two the middle, and three or more, say 5, the big size with the scrollbar.
    switch (mRewardItemList.size()) {
        case 0:
            ApplySize(mPosTextOnly.Get(), false);
            // Needed when items were given but no cell could be created, as the list was already
            // shown above.
            SetShown(list, false);
            return;
        case 1: ApplySize(mPosSmall.Get(), false); break;
        case 2: ApplySize(mPosMiddle.Get(), false); break;
        default: ApplySize(mPosBig.Get(), true); break;
    }
    SetShown(list, true);
}

void UIPGetReward::ApplySize(engine::RectTransform* reference, bool scrollBar) {
    // The reference nodes serve as size templates: their position isn't taken over, and a missing
    // one leaves the current size.
    if (reference) pRectTransform()->SetSizeDelta(reference->SizeDelta());
    if (engine::Scrollbar* bar = mScrollBar.Get()) {
        bar->gameObject()->SetActive(scrollBar);
        bar->SetInteractable(scrollBar);
    }
}

void UIPGetReward::OnShow() {
    UIPageCore::OnShow();
    // The effect is attached to the title's transform, so it is skipped without a title control;
    // the sound doesn't depend on it.
    if (mGetRewardEffect && mTextTitle.Get()) mGetRewardEffect->BeginPlay(mTextTitle->gameObject()->transform());
    if (PlaySound* sound = PlaySound::GetPlaySound(gameObject(), SHOW_SOUND_ID)) sound->Play();
}

void UIPGetReward::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    if (mGetRewardEffect) mGetRewardEffect->Update(deltaTime);
}

void UIPGetReward::OnHide() {
    UIPageCore::OnHide();
    NewbieGuideMgr::NewbieGuideClickConfirm = true;
    // The callback is moved out before the call, so it runs at most once, and it receives the page
    // while it still exists.
    if (Callback_Update callback = std::exchange(mCallback_Update, nullptr)) callback(this);
    if (mGetRewardEffect) mGetRewardEffect->Destroy();
    // Both settings go into locals because the code after DeleteUIPage must not read members of a
    // page that may be gone.
    const bool popNext = std::exchange(mNeedToPopNext, false);
    const Reward00::EShowTime showTime = mPopNextShowTime;
    // The next popup opens on a fresh page, so this one leaves the UI system first.
    UISystem::instance().DeleteUIPage(this);
    if (!popNext) return;
    // None means no particular show time was asked for, so the current one is used.
    if (showTime != Reward00::EShowTime::None) Reward00::instance().PopRewardAndShowByShowTime(showTime);
    else Reward00::instance().PopRewardAndShowByCurShowTime();
}

void UIPGetReward::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (clicked && clicked == mBtnClose.Get()) AnimationHide();
}

void UIPGetReward::UIPointerClick_Item(engine::PointerEventData&, engine::GameObject* clicked) {
    for (UIRewardItem* cell : mRewardItemList) {
        if (!cell || cell->gameObject() != clicked) continue;
        // A cell whose data isn't a Reward00::Item opens nothing; the search still ends, since the
        // clicked cell was found.
        if (const auto* item = std::any_cast<Reward00::Item>(&cell->pData()))
            ItemSystem::instance().ShowItemInfoUI(item->mItemCfg, "");
        return;
    }
}
