/*
 * Builds a pack row from its template and fills it from an item's currency record. Create binds
 * the children before it hands the row out, so SetData can write to them at once. SetData keeps
 * the item and lets the cost type decide between the real-money and the diamond look; pIsFeePack
 * later reads the same kept item.
 */
#include "ui_shop/UIPurchaseButton.h"

#include <string>

#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CurrencyGoodsCfg.h"
#include "engine/resources/Instantiate.h"
#include "foundation/TextSystem.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIPurchaseButton, UIPurchaseButton::TEMPLATE_PATH);

namespace {

void SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

UIPurchaseButton* UIPurchaseButton::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    // The template supplies the objects and the component is added here, so Init must run before
    // the row is used: until then its handles are empty.
    auto* cell = go->AddComponent<UIPurchaseButton>();
    cell->Init();
    return cell;
}

void UIPurchaseButton::Init() {
    mImageItem = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(IMG_ITEM));
    mTxtCount = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_COUNT));
    mTxtPrice = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_PRICE));
    mTxtDiscount = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_DISCOUNT));
    mImgDiscount = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(IMG_DISCOUNT));
    mImgDiamonds = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(IMG_DIAMONDS));
    mImgExtendTag = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(IMG_EXTEND_TAG));
    mTxtExtendTag = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_EXTEND_TAG));
    engine::RectTransform* buy = GetChildCtrl(BTN_BUY);
    mBtnBuy = engine::Handle<engine::GameObject>(buy ? buy->gameObject() : nullptr);
}

void UIPurchaseButton::SetData(const ItemInfoPtr& item) {
    if (!item) return;
    // The item is kept before its record is checked. One without a record is still returned by
    // pData and makes pIsFeePack false, but none of the row's controls are touched.
    mData = item;
    const CurrencyGoodsCfg* goods = item->pCurrencyGoodsCfg().get();
    if (!goods) return;
    if (engine::Image* icon = mImageItem.Get()) icon->SetSprite(item->pIconPath());
    SetText(mTxtCount.Get(), std::to_string(goods->mCurrencyCount));
    const FeeCfg* fee = goods->feeCfg.get();
    SetText(mTxtPrice.Get(), fee ? fee->mPriceForShow : std::string());
    // No fee record or an empty discount hides both the badge and its text, so a row filled again
    // does not keep the old discount on view.
    const std::string discount = fee ? fee->mDiscount : std::string();
    SetShown(mImgDiscount.Get(), !discount.empty());
    SetShown(mTxtDiscount.Get(), !discount.empty());
    if (!discount.empty()) SetText(mTxtDiscount.Get(), discount);
    const bool feePack = goods->mCostType == COST_TYPE_FEE;
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // Real money shows its own currency sign in the price; an exchange costs diamonds.
    SetShown(mImgDiamonds.Get(), !feePack);
    // The tag needs a real-money pack, a loaded archive and pIsNonePay; without an archive it
    // stays hidden.
    SetShown(mImgExtendTag.Get(), feePack && info && info->pIsNonePay());
    SetText(pBuyLabel(), TextSystem::instance().pGameText().GetData(feePack ? "UI.MoneyShop.Buy" : "UI.MoneyShop.Exchange"));
}

// This lasts until the next SetData, which decides the tag's visibility afresh.
void UIPurchaseButton::HideExtendTag() { SetShown(mImgExtendTag.Get(), false); }

bool UIPurchaseButton::pIsFeePack() const {
    const CurrencyGoodsCfg* goods = mData ? mData->pCurrencyGoodsCfg().get() : nullptr;
    return goods && goods->mCostType == COST_TYPE_FEE;
}

engine::Text* UIPurchaseButton::pBuyLabel() const {
    // The label is searched for at each call and not kept in a handle; without a buy button it is
    // null, and SetText then skips it.
    engine::GameObject* buy = mBtnBuy.Get();
    return buy ? buy->GetComponentInChildren<engine::Text>(true) : nullptr;
}
