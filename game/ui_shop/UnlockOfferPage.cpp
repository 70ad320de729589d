/*
 * Runs two purchase dialogs that share one set of children, one click handler and one buy path.
 * OnCreateChild binds the children and routes both buttons to UIPointerClick, which hides the page
 * or asks LogicGiftSystem for the pack. The derived pages add only the texts they set, through the
 * null-tolerant SetText.
 */
#include "ui_shop/UnlockOfferPage.h"

#include "meta/LogicGiftSystem.h"
#include "meta/MetaTips.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPUnlockAllMissionBuy);
KIVO_REGISTER_PAGE(UIPUnlockTipsBuy);

namespace {

engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

}  // namespace

void UnlockOfferPage::OnCreateChild() {
    mBtnClose = ObjectOf(GetChildCtrl("Button_Close"));
    mBtnBuy = ObjectOf(GetChildCtrl("Button_Buy"));
    // Both buttons get the same handler, which tells them apart by object. The lambda holds a raw
    // this, so the listeners must not fire after the page is gone.
    for (engine::GameObject* button : {mBtnClose.Get(), mBtnBuy.Get()})
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    mTextContainFree = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img1/TxtFree"));
    mTextContainPay = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img2/TxtPay"));
    mTxtTitle = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image_Title/Text_Title"));
    mTxtPrice = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Button_Buy/Price/Text"));
    mTxtBtnTxt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Button_Buy/Text"));
}

void UnlockOfferPage::SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void UnlockOfferPage::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // An empty handle also gives null, so without this check a null click would match a missing
    // close button and hide the page.
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) {
        AnimationHide();
    } else if (clicked == mBtnBuy.Get()) {
        LogicGiftSystem& gifts = LogicGiftSystem::instance();
        if (gifts.RequestBuyUnlockMap()) {
            AnimationHide();
            // Leaving here matters: after a purchase the pack may count as bought, and the check
            // below would then report it as already owned.
            return;
        }
        // Short of diamonds the recharge prompt is already over the dialog; an owned pack is named.
        if (gifts.IsEverBuy(EGiftID::UnlockMap)) MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.UnlockMap.Title")});
    }
}

void UIPUnlockAllMissionBuy::SetData(const std::string& title, const std::string& freeDesc, const std::string& payDesc,
                                     uint32_t price, const std::string& buttonText) {
    SetText(mTxtTitle.Get(), title);
    SetText(mTextContainFree.Get(), freeDesc);
    SetText(mTextContainPay.Get(), payDesc);
    SetText(mTxtPrice.Get(), std::to_string(price));
    SetText(mTxtBtnTxt.Get(), buttonText);
}

// SetData is not virtual and the base has none, so this empty body runs only for callers that hold
// a UIPUnlockTipsBuy.
void UIPUnlockTipsBuy::SetData(const std::string&, const std::string&, const std::string&, uint32_t, const std::string&) {}

void UIPUnlockTipsBuy::SetTipsText(const std::string& text) { SetText(mTextContainFree.Get(), text); }
