/*
 * Sells race props for coins while a race is paused. ShowUI writes the descriptions and owned
 * counts, and a click on an offer's button goes through OfferProp to RequestBuyProp. Closing the
 * page and a successful purchase both hide it and let the race go on; a failed purchase leaves the
 * page and the pause as they are. Nothing here pauses the race, so whoever opens the page must do
 * it.
 */
#include "ui_race/UIPBuyProp.h"

#include <string>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/TextSystem.h"
#include "meta/LogicBuySystem.h"
#include "race/LogicGame.h"
#include "race/RaceAudio.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_race/UIPRaceMenu.h"

KIVO_REGISTER_PAGE(UIPBuyProp);

// Numbers outside 1 to 3 fall to the default, so 4 and an out-of-range 9 give the same prop.
uint32_t UIPBuyProp::OfferProp(int32_t n) {
    switch (n) {
        case 1: return PlayerArchiveMgr::RACE_NO2_ITEM_ID;
        case 2: return PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID;
        case 3: return PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID;
        default: return PlayerArchiveMgr::RACE_HUDUN_ITEM_ID;
    }
}

void UIPBuyProp::OnCreateChild() {
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    // One handler serves the close button and the buy buttons; UIPointerClick tells them apart by
    // comparing objects.
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    mBtnClose = object("Btn_Close");
    if (auto* listener = EventClickListener::Get(mBtnClose.Get())) listener->onPointerClick = click;
    for (int32_t n = 1; n <= OFFER_CNT; ++n) {
        std::string gift = "Gift_" + std::to_string(n);
        // Offers count from 1 in the node names and from 0 in the arrays: "Gift_4" goes to slot 3.
        size_t k = static_cast<size_t>(n - 1);
        mBuyBtns[k] = object(gift + "/BuyButton");
        mItemDescs[k] = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(gift + "/Gift_Desc"));
        mItemCntTexts[k] = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(gift + "/Img_Num/Txt_Num"));
        if (auto* listener = EventClickListener::Get(mBuyBtns[k].Get())) listener->onPointerClick = click;
    }
}

void UIPBuyProp::ShowUI() {
    auto& texts = TextSystem::instance().pGameText();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    for (int32_t n = 1; n <= OFFER_CNT; ++n) {
        uint32_t prop = OfferProp(n);
        if (engine::Text* desc = pItemDesc(n)) desc->SetText(texts.GetData("Prop." + std::to_string(prop) + ".Desc_1"));
        std::shared_ptr<ItemArchiveInfo> record = archive.GetItemArchiveInfo(prop);
        // A prop without an archive record counts as 0 owned.
        uint32_t owned = record ? record->mCount : 0;
        if (engine::Text* count = pItemCntText(n)) count->SetText(texts.GetData("Prop.Owned", owned));
    }
    AnimationShow();
}

void UIPBuyProp::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A button that was not found also reads as null from its handle, so a null click would match
    // it below.
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) {
        Hide();
        LogicGame::instance().PauseGame(false);
        return;
    }
    for (int32_t n = 1; n <= OFFER_CNT; ++n)
        if (clicked == pBuyBtn(n)) RequestBuyProp(OfferProp(n));
}

void UIPBuyProp::RequestBuyProp(uint32_t propId) {
    // An id with no item info stops here, before the buying system is asked.
    if (!ItemSystem::instance().GetItemInfo(propId)) return;
    mBuyId = propId;
    // The buying system reports a shortage itself.
    if (LogicBuySystem::instance().BuyItem(propId, EItemType::Prop, BUY_COUNT, EPayType::Coin) != EPayResultCode::PC_SUCCESS)
        return;
    // The purchase changed the stock, so the race HUD, if it exists, refreshes its counts before
    // the race resumes.
    if (auto* hud = UISystem::instance().GetUIPage<UIPRaceMenu>()) hud->RefreshPropCnt();
    UISystem::pFloatTips().Show_GT("Buy.Item.Succeed.NoName");
    RaceAudio::Current().PlayGameSound("Character/GetReward");
    Hide();
    LogicGame::instance().PauseGame(false);
}
