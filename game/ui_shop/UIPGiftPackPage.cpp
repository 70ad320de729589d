/*
 * Runs a one-pack offer page from the table that pLayout returns. Creation finds the buttons and
 * fills the texts, and each showing refreshes the purchase label and the fee tips. Clicks then
 * lead to closing, buying or customer service. The default OnBuy and the dialog answer call the
 * same request from the table, while a close reports the pack as not bought after the hide
 * animation.
 */
#include "ui_shop/UIPGiftPackPage.h"

#include <string>

#include "data/ItemSystem.h"
#include "engine/core/Log.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaTips.h"
#include "ui_shop/GiftPageCommon.h"

namespace {

constexpr int32_t YES = 2;

// An unknown id gives an empty name, so a page can still be built when the item table lacks the
// entry.
std::string ItemName(uint32_t itemId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemId);
    return item ? item->pRealName() : std::string();
}

}  // namespace

void UIPGiftPackPage::OnCreateChild() {
    const PackLayout& layout = pLayout();
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    mBtnClose = GiftPageCommon::Button(this, "Btn_Close", click);
    mBtnBuy = GiftPageCommon::Button(this, "Btn_Buy", click);
    mBtnCS = GiftPageCommon::Button(this, "Btn_CS", click);
    // The pack's enum value doubles as its item id, so the title shows the item's own name;
    // titleKey is used only in the owned-pack tip.
    const uint32_t packId = static_cast<uint32_t>(layout.pack);
    if (layout.titlePath) {
        mGiftTitle = GiftPageCommon::Text(this, layout.titlePath);
        if (engine::Text* title = mGiftTitle.Get()) title->SetText(ItemName(packId));
    }
    mTxt_FeeTips = GiftPageCommon::Text(this, "Txt_FeeTips");
    engine::Handle<engine::Text>* lines[] = {&mGift_1_Desc, &mGift_2_Desc, &mGift_3_Desc, &mGift_4_Desc};
    for (int32_t i = 0; i < layout.lineCount && i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *lines[i] = GiftPageCommon::Text(this, std::string(layout.linesPath) + "Gift_" + n + "/Img_Num/Txt_Num");
        engine::Text* text = lines[i]->Get();
        if (!text) continue;
        // A std::string must not be built from a null pointer, so a missing key becomes an empty
        // one.
        const std::string key = layout.lineKeys[i] ? layout.lineKeys[i] : "";
        switch (layout.lineArgs[i]) {
            case ELineArg::Coins: text->SetText(MetaTips::Text(key, {GiftPageCommon::PackCoins(packId)})); break;
            case ELineArg::Diamonds: text->SetText(MetaTips::Text(key, {GiftPageCommon::PackDiamonds(packId)})); break;
            case ELineArg::GunName: text->SetText(MetaTips::Text(key, {ItemName(pGiftGunId())})); break;
            case ELineArg::None: text->SetText(MetaTips::Text(key)); break;
        }
    }
}

void UIPGiftPackPage::OnShow() {
    UIPageCore::OnShow();
    engine::GameObject* labelOwner = mBtnBuy.Get();
    // A layout with its own label path replaces the buy button as the place where the label is
    // looked for.
    if (const char* path = pLayout().buyLabelPath) labelOwner = GiftPageCommon::Object(this, path).Get();
    GiftPageCommon::ShowPurchaseLabelAndTips(labelOwner, mTxt_FeeTips.Get());
    GiftPageCommon::LogShown(this, true);
}

void UIPGiftPackPage::OnHide() {
    UIPageCore::OnHide();
    GiftPageCommon::LogShown(this, false);
}

void UIPGiftPackPage::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A tap during the hide animation would act a second time.
    if (!clicked || !pVisible()) return;
    if (clicked == mBtnClose.Get()) {
        // The animation may outlive the page; the handle then gives null and the report is
        // skipped.
        engine::Handle<UIPGiftPackPage> self(this);
        AnimationHide([self](UIComponent* component) {
            if (UIPGiftPackPage* page = self.Get()) page->Callback_HidePage(component);
        });
    } else if (clicked == mBtnBuy.Get()) {
        OnBuy();
    } else if (clicked == mBtnCS.Get()) {
        GiftPageCommon::OpenCustomService();
    }
}

void UIPGiftPackPage::OnBuy() {
    auto request = pLayout().request;
    // The request is a member pointer called on the pack system. A null pointer and a refused
    // request both lead to the owned-pack tip, and the page stays open.
    if (request && (LogicGiftSystem::instance().*request)()) AnimationHide();
    else ShowOwnedTip();
}

void UIPGiftPackPage::ShowOwnedTip() {
    MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text(pLayout().titleKey)});
}

void UIPGiftPackPage::Callback_HidePage(UIComponent*) { LogicGiftSystem::instance().HandleBuyGiftFail(pLayout().pack); }

bool UIPGiftPackPage::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any& userData) {
    if (btnID != YES) return true;
    if (pLayout().logsDialogYes) engine::Log::Debug("click dlg yes!");
    // Unlike OnBuy, this hides the page before the request, so it closes whether or not the
    // purchase goes through.
    AnimationHide();
    auto request = pLayout().request;
    if (request && !(LogicGiftSystem::instance().*request)()) {
        // The pointer form of any_cast gives null, not an exception, when the data is no string;
        // the tip then carries an empty name.
        const std::string* name = std::any_cast<std::string>(&userData);
        MetaTips::Show("Buy.Gift.Exist", {name ? *name : std::string()});
    }
    return true;
}
