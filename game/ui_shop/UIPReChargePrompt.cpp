/*
 * Offers a currency pack to a player who is short of coins or diamonds. Show_RC creates the page,
 * lets one of the InitBefore methods fill it for the purchase that was wanted, and then plays the
 * show animation. The InitBefore methods share BeginFill, which stores the callback, its user data
 * and the fee point, and differ in their main text and in whether a rewarded video may be offered.
 * Buying or closing ends in Close, which reports a result code to the stored callback and hides
 * the page; a watched video grants diamonds and leaves the prompt open.
 */
#include "ui_shop/UIPReChargePrompt.h"

#include <string>
#include <utility>
#include <vector>

#include "data/ItemSystem.h"
#include "data/config/CurrencyGoodsCfg.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/ConvertHelper.h"
#include "meta/EFeeResultCode.h"
#include "meta/LogicFeeSystem.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/GiftPageCommon.h"

KIVO_REGISTER_PAGE(UIPReChargePrompt);

namespace {

// An unknown item id gives an empty name, so the prompt's text still forms, with a gap where the
// name would be.
std::string ItemName(uint32_t itemId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemId);
    return item ? item->pRealName() : std::string();
}

// Anything but Diamond is named as coins; the InitBefore methods call this after BeginFill has
// turned other pay types away.
std::string CurrencyName(EPayType payType) {
    return ItemName(payType == EPayType::Diamond ? PlayerArchiveMgr::DIAMOND_ITEM_ID : PlayerArchiveMgr::COIN_ITEM_ID);
}

}  // namespace

// The callback and the user data are moved along to the page, which keeps them until Close.
// Returns null when the page could not be made, and then the callback is not called.
UIPReChargePrompt* UIPReChargePrompt::Show_RC(EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback,
                                              uint32_t itemId, EPayType payType, uint32_t itemPrice, EFeePointID fee,
                                              std::any userData) {
    // The cast gives null both for a failed creation and for a page of another class, so one test
    // covers the two.
    auto* page = dynamic_cast<UIPReChargePrompt*>(UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME));
    if (!page) {
        engine::Log::Error(std::string("Can not create page:") + PAGE_NAME);
        return nullptr;
    }
    engine::Log::Warning(KivoUtility::ConvertHelper::EnumToString(target));
    switch (target) {
        case EBuyTargetType::BuyItem:
            page->InitBeforeBuyItemShow(std::move(callback), itemId, payType, itemPrice, fee, std::move(userData));
            break;
        case EBuyTargetType::OpenChest:
            page->InitBeforeChestShow(std::move(callback), payType, itemPrice, fee, std::move(userData));
            break;
        case EBuyTargetType::Upgrade:
            page->InitBeforeUpgradeShow(std::move(callback), payType, itemPrice, fee, std::move(userData));
            break;
        // Other targets get the general text, which names just the currency; itemId and itemPrice
        // play no part in it.
        default: page->InitBeforeCommShow(std::move(callback), payType, fee, std::move(userData)); break;
    }
    page->AnimationShow();
    return page;
}

void UIPReChargePrompt::OnCreateChild() {
    // One handler serves the three buttons and tells them apart by the clicked object.
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    mTextContain = GiftPageCommon::Text(this, "ScrollView_Contain/Layout/Text_Desc");
    mTextFee = GiftPageCommon::Text(this, "Text_Fee");
    mBtnClose = GiftPageCommon::Button(this, "Button_Close", click);
    mBtnAd = GiftPageCommon::Button(this, "BtnAd", click);
    mBtnBuy = GiftPageCommon::Button(this, "Button_OK", click);
    mTextBtnName = GiftPageCommon::Text(this, "Button_OK/Text");
}

void UIPReChargePrompt::OnShow() {
    UIPageCore::OnShow();
    GiftPageCommon::LogShown(this, true);
}

void UIPReChargePrompt::OnHide() {
    UIPageCore::OnHide();
    GiftPageCommon::LogShown(this, false);
}

// The part of the fill common to the InitBefore methods. The pay type is tested before anything is
// stored, so on false the page keeps its previous callback, data and fee point, and the caller
// skips the main text.
bool UIPReChargePrompt::BeginFill(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType, EFeePointID fee,
                                  std::any userData, bool offersVideo) {
    if (payType != EPayType::Coin && payType != EPayType::Diamond) {
        engine::Log::Error("Can not PayType:" + KivoUtility::ConvertHelper::EnumToString(payType));
        return false;
    }
    if (engine::Text* label = mTextBtnName.Get()) label->SetText(MetaTips::Text("Common.Buy"));
    mCallback = std::move(callback);
    pData = std::move(userData);
    mFeeID = fee;
    // The video pays out diamonds, so its button appears just for a diamond shortage and where the
    // caller allows it: buying an item with diamonds shows it, the same purchase with coins or an
    // upgrade with diamonds does not.
    GiftPageCommon::SetShown(mBtnAd.Get(), offersVideo && payType == EPayType::Diamond);
    // The fee point's number is also the pack's item id. Each link from pack to goods to fee
    // config may be null, and a break in the chain leaves the price empty.
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(fee));
    const CurrencyGoodsCfg* goods = pack ? pack->pCurrencyGoodsCfg().get() : nullptr;
    const FeeCfg* feeCfg = goods ? goods->pFeeCfg().get() : nullptr;
    if (engine::Text* text = mTextFee.Get())
        text->SetText(MetaTips::Text("Recharge.Prompt.FeeContent", {feeCfg ? feeCfg->pPriceForShow() : std::string(),
                                                                    pack ? pack->pRealName() : std::string()}));
    return true;
}

void UIPReChargePrompt::SetMainText(const std::string& text) {
    if (engine::Text* main = mTextContain.Get()) main->SetText(text);
}

void UIPReChargePrompt::InitBeforeCommShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType,
                                           EFeePointID fee, std::any userData) {
    if (!BeginFill(std::move(callback), payType, fee, std::move(userData), true)) return;
    SetMainText(MetaTips::Text("Recharge.Common.Prompt.MainContent", {CurrencyName(payType)}));
}

// The text takes the currency, the price and the item's name in that order, so the localized
// string has to number its placeholders to match.
void UIPReChargePrompt::InitBeforeBuyItemShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, uint32_t itemId,
                                              EPayType payType, uint32_t itemPrice, EFeePointID fee, std::any userData) {
    if (!BeginFill(std::move(callback), payType, fee, std::move(userData), true)) return;
    SetMainText(MetaTips::Text("Recharge.BuyItem.Prompt.MainContent", {CurrencyName(payType), itemPrice, ItemName(itemId)}));
}

// Passes false for the video, so an upgrade prompt offers the pack alone; InitBeforeChestShow does
// the same.
void UIPReChargePrompt::InitBeforeUpgradeShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType,
                                              uint32_t itemPrice, EFeePointID fee, std::any userData) {
    if (!BeginFill(std::move(callback), payType, fee, std::move(userData), false)) return;
    SetMainText(MetaTips::Text("Recharge.Upgrade.Prompt.MainContent", {CurrencyName(payType), itemPrice}));
}

void UIPReChargePrompt::InitBeforeChestShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType,
                                            uint32_t itemPrice, EFeePointID fee, std::any userData) {
    if (!BeginFill(std::move(callback), payType, fee, std::move(userData), false)) return;
    SetMainText(MetaTips::Text("Recharge.OpenChest.Prompt.MainContent", {CurrencyName(payType), itemPrice}));
}

void UIPReChargePrompt::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The null test matters for the comparisons below: a button missing from the layout has an
    // empty handle, which a null click would otherwise match.
    if (!clicked || !pVisible()) return;
    if (clicked == mBtnClose.Get()) {
        Close(EFeeResultCode::FeeCancel);
    } else if (clicked == mBtnBuy.Get()) {
        // A fee point without an item has nothing to sell, so the caller hears FeeFail and no fee
        // response is made.
        if (!ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(mFeeID))) {
            Close(EFeeResultCode::FeeFail);
            return;
        }
        // The fee response comes before Close, so it has been made by the time the callback hears
        // of the success.
        LogicFeeSystem::instance().ResponseFee(mFeeID, EFeeResultCode::FeeSucc, "");
        Close(EFeeResultCode::FeeSucc);
    } else if (clicked == mBtnAd.Get()) {
        // Taken before the video starts and put back by its callback whatever the result, and even
        // if the page is gone, so the game resumes at the speed it had when the button was tapped.
        const float timeScale = engine::Time::TimeScale();
        // The video can outlast the prompt, so the callback holds a handle and asks it again when
        // the result arrives.
        engine::Handle<UIPReChargePrompt> self(this);
        SysMsgDlgServices::Current().ShowRewardedVideo([self, timeScale](EAdRes result) {
            if (UIPReChargePrompt* page = self.Get()) page->OnAdVideo(result);
            // The prompt is gone; the reward is still the player's.
            else if (result == EAdRes::Success)
                LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                                           LogicCurrencySystem::AD_REWARD_DIAMOND_NUM, true);
            engine::Time::SetTimeScale(timeScale);
        });
    }
}

// The callback runs before the hide animation starts, while the page and its user data are still
// there; an empty callback is skipped and the page just hides.
void UIPReChargePrompt::Close(EFeeResultCode code) {
    if (mCallback) mCallback(code, pData);
    AnimationHide();
}

// Without a success the player gets a tip and the button stays, so another try is possible.
void UIPReChargePrompt::OnAdVideo(EAdRes result) {
    if (result != EAdRes::Success) {
        MetaTips::Show("AD.Tips.NoAd");
        return;
    }
    // Hidden after a success, so one fill of the prompt pays for one video; the next BeginFill
    // decides afresh whether to show it.
    GiftPageCommon::SetShown(mBtnAd.Get(), false);
    // Granted and saved now, so a prompt left open or a game quit before the popup closes loses nothing;
    // the popup only shows what was given.
    LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                               LogicCurrencySystem::AD_REWARD_DIAMOND_NUM, true);
    // The popup's single entry uses the same constant as the grant above, so the amount shown and
    // the amount given stay equal when it changes.
    std::vector<Reward00::Item> items{Reward00::Item(ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::DIAMOND_ITEM_ID),
                                                     static_cast<uint32_t>(LogicCurrencySystem::AD_REWARD_DIAMOND_NUM))};
    Reward00::instance().Show(MetaTips::Text("AD.Reward.Title"), MetaTips::Text("AD.Reward.Content"), items, nullptr, false,
                              Reward00::EShowTime::None);
}
