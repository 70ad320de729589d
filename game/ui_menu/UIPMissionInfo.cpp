/*
 * Fills and runs the dialog for one mission: its conditions, the current gun's power against the
 * advised power, the equipped gear, four props for coins and the start button. SetInfoData stores
 * the mission and writes its texts and power values, which ClickStart later reads to choose
 * between starting, offering energy or tickets, and warning about low power. Leaving for the race
 * or a gear page goes through timed blocks of the shared block operation. Hiding deletes the page,
 * so those continuations hold a handle or a copied mission and never rely on the page still being
 * there.
 */
#include "ui_menu/UIPMissionInfo.h"

#include "app/GameConfig.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/menu/MenuJump.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "data/config/PropCfg.h"
#include "engine/core/Log.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicEnergy.h"
#include "meta/MetaHooks.h"
#include "meta/MetaTips.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/NewbieGuidePages.h"
#include "race/IEndlessChoosePage.h"
#include "race/LogicEndless.h"
#include "ui/ESysMsgDlg.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/UIBuyButton.h"

KIVO_REGISTER_PAGE(UIPMissionInfo);

namespace {

// The page is fetched by this name and cast to IEndlessChoosePage, so the dialog depends on the
// interface alone.
constexpr const char* ENDLESS_CHOOSE_PAGE = "UIPEndlessChoose";

// The three setters skip a null target, so a child absent from the layout costs its own display
// and nothing else.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetColor(engine::Text* text, engine::Color color) {
    if (text) text->SetColor(color);
}

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }

/// The item's icon when the player owns it, else none.
ItemInfoPtr OwnedItem(uint32_t itemId) {
    // Id 0 counts as nothing equipped. An item without an archive record also gives null, even
    // when the item system knows it.
    if (itemId == 0 || !Archive().GetItemArchiveInfo(itemId)) return nullptr;
    return ItemSystem::instance().GetItemInfo(itemId);
}

// A null item or an empty path leaves the previous sprite in place; updateCurEquipBtn hides the
// matching object when there is no item.
void SetIcon(engine::Image* image, const ItemInfoPtr& item) {
    if (image && item && !item->pIconPath().empty()) image->SetSprite(item->pIconPath());
}

// Returns null for a mode without a caption, and SetInfoData then leaves the caption as it is.
const char* ModeKey(ERaceMode mode) {
    switch (mode) {
        case ERaceMode::JingSuSaiMode: return "Mission.JingSuSai.Text";
        case ERaceMode::TaoTaiSaiMode: return "Mission.TaoTaiSai.Text";
        case ERaceMode::XianShiSaiMode: return "Mission.XianShiSai.Text";
        case ERaceMode::DuiKangSaiMode: return "Mission.DuiKangSai.Text";
        case ERaceMode::TiaoZhanSaiMode: return "Mission.TiaoZhanSai.Text";
        default: return nullptr;
    }
}

// The answer comes back to the callback with BuyEnergy as its message id. The low-power warning
// uses 0, which is how OnSysMsgDlg tells the two dialogs apart.
void ShowEnergyBox(ISysMsgDlg* callback) {
    UIPSysMsgDlg::ShowBuy(callback, MetaTips::Text("Energy.Buy.Buy"), MetaTips::Text("Energy.Buy.Desc_1"), EPayType::Diamond,
                          UIPMissionInfo::ENERGY_DIAMOND_PRICE, MetaTips::Text("Common.Buy"), UIPMissionInfo::MsgID::BuyEnergy);
}

/// The energy box's buy button once the dialog is gone.
class EnergyBoxAnswer : public ISysMsgDlg {
public:
    // Both the button and the message id must match before energy is requested; any other answer
    // is accepted and does nothing.
    bool OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) override {
        if (btnID == ESysMsgDlgBtn::BUY && msgID == UIPMissionInfo::MsgID::BuyEnergy) LogicEnergy::instance().RequestBuyEnergy();
        return true;
    }
};

// The hook lets other code pass a mission through a plain UIPageCore pointer. A page of another
// type, or null, fails the cast and is ignored.
void ConnectCalls() {
    MetaHooks::Current().mUIPMissionInfoSetInfoData = [](UIPageCore* page, const ItemInfoPtr& mission) {
        if (auto* info = dynamic_cast<UIPMissionInfo*>(page)) info->SetInfoData(mission);
    };
}

// Connected with the program, so the endless choose page fills the dialog from its first opening on.
const bool kConnected = (ConnectCalls(), true);

// The first-mission guide ends on the start button.
const bool kGuideConnected = [] {
    // The page is looked up each time the guide asks, because it is deleted on hiding and a kept
    // pointer would dangle. With no page or no start button the result is null.
    NewbieGuidePages::Current().missionStart = []() -> engine::RectTransform* {
        UIPMissionInfo* page = UISystem::instance().GetUIPage<UIPMissionInfo>();
        engine::GameObject* start = page ? page->pBtnStart() : nullptr;
        return start ? start->GetComponent<engine::RectTransform>() : nullptr;
    };
    return true;
}();

}  // namespace

// The order is part of the layout: index i belongs to the child Gift_(i+1) and to the same index
// in mBuyBtn, mItemDesc and mItemCntText. Reordering the ids changes which prop each button buys.
const std::array<uint32_t, UIPMissionInfo::PROP_COUNT>& UIPMissionInfo::PropIds() {
    static const std::array<uint32_t, PROP_COUNT> ids = {PlayerArchiveMgr::RACE_NO2_ITEM_ID, PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID,
                                                         PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID, PlayerArchiveMgr::RACE_HUDUN_ITEM_ID};
    return ids;
}

void UIPMissionInfo::OnCreateChild() {
    // The lookups keep handles instead of raw pointers, and a path that isn't found gives an empty
    // handle.
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const std::string& path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto image = [this](const std::string& path) { return engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(path)); };
    mBtnClose = object("BtnClose");
    mBtnStart = object("BtnStart");
    mTicketImg = object("BtnStart/ticket");
    mTiliImg = object("BtnStart/tili");
    mTicketTiliCnt = text("BtnStart/Text_");
    mCtaftBtn = object("ImgMission/GoToBtn/CraftBtn");
    mCtaftBtnImage = image("ImgMission/GoToBtn/CraftBtn/Image");
    mCharacterBtn = object("ImgMission/GoToBtn/CharacterBtn");
    mCharcterBtnImage = image("ImgMission/GoToBtn/CharacterBtn/Image");
    mPetBtn = object("ImgMission/GoToBtn/PetBtn");
    mPetBtnImage = image("ImgMission/GoToBtn/PetBtn/Image");
    mTxtTitle_0 = text("ImgMission/TxtTitle_0");
    mTxtTitle = text("ImgMission/TxtTitle");
    mTxtPingxingTitle = text("ImgMission/ImgPingxingTitle/TxtPingxingTitle");
    ImgDeFen = object("ImgMission/ImgDeFen");
    // Children are numbered from 1 and arrays from 0, so i = 0 binds ImgPingxing1 and ImgDiaoluo1.
    for (size_t i = 0; i < 3; ++i) {
        const std::string line = "ImgMission/ImgPingxing" + std::to_string(i + 1);
        mStarCond[i] = object(line);
        mStarCondDesc[i] = text(line + "/TxtPingxingTitle");
        mImgDropIcon[i] = object("ImgMission/ImgDiaoluo/ImgDiaoluo" + std::to_string(i + 1) + "/ImgIcon");
    }
    mRenderImage = object("ImgMission/ImgPlayerBG/PlayerRawImage");
    m_ImgCar = image("ImgMission/ImgPlayerBG/car");
    m_ImgCar2 = image("ImgMission/ImgPlayerBG/carChallengeMode");
    mCurDps = text("ImgMission/Txt_dps_cur");
    mBetterDps = text("ImgMission/Txt_dps_better");
    mDPSText = text("ImgMission/CC_Text");
    for (size_t i = 0; i < PROP_COUNT; ++i) {
        const std::string gift = "Image_Bg/Gift_" + std::to_string(i + 1);
        mBuyBtn[i] = object(gift + "/BuyButton");
        mItemDesc[i] = text(gift + "/Gift_Desc");
        mItemCntText[i] = text(gift + "/Img_Num/Txt_Num");
        // The price of the ten a button buys.
        if (UIBuyButton* price = UIBuyButton::Create(GetChildCtrl(gift + "/BuyButton"))) {
            // The label shows unit cost times PROP_BUY_COUNT, the same count RequestBuyProp passes
            // on, so the shown price and the bought amount must change together. A prop without a
            // config gets no price.
            price->Init();
            ItemInfoPtr prop = ItemSystem::instance().GetItemInfo(PropIds()[i]);
            if (prop && prop->propCfg) price->SetPrices(EPayType::Coin, PROP_BUY_COUNT * prop->propCfg->mCost_Coin);
        }
    }
    // All clicks share one handler that compares objects. A new button has to be added both to
    // this list and to UIPointerClick.
    std::vector<engine::GameObject*> clickable = {mBtnClose.Get(), mBtnStart.Get(), mCtaftBtn.Get(), mCharacterBtn.Get(), mPetBtn.Get()};
    for (auto& drop : mImgDropIcon) clickable.push_back(drop.Get());
    for (auto& buy : mBuyBtn) clickable.push_back(buy.Get());
    for (engine::GameObject* go : clickable)
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

// Gear and prop counts are read afresh at each show, while the mission texts come separately
// through SetInfoData.
void UIPMissionInfo::OnShow() {
    UIPageCore::OnShow();
    SetShown(mRenderImage.Get(), false);
    updateCurEquipBtn();
    RefrashPropInfo();
}

// The page lives for one showing. The deletion comes last, and after AnimationHide no code should
// count on the members still existing.
void UIPMissionInfo::OnHide() {
    UIPageCore::OnHide();
    UISystem::instance().DeleteUIPage(this);
}

// The mission is stored even when it has no config; in that case the texts and power values stay
// as they were.
void UIPMissionInfo::SetInfoData(const ItemInfoPtr& missionInfo) {
    mMissionInfo = missionInfo;
    const MissionCfg* mission = missionInfo ? missionInfo->pMissionCfg().get() : nullptr;
    if (!mission) return;
    const ERaceMode mode = mission->pRealRaceMode();
    if (const char* key = ModeKey(mode)) SetText(mTxtTitle_0.Get(), MetaTips::Text(key));

    if (mission->pIsEndless()) {
        static constexpr const char* MAP_NAMES[] = {"Endless.Map1Name", "Endless.Map2Name", "Endless.Map3Name"};
        // Map ids run from 1 to 3, so id 2 reads MAP_NAMES[1]. An id outside that range leaves the
        // title untouched.
        const int32_t map = LogicEndless::instance().pSelectedMapId();
        if (map >= 1 && map <= 3) SetText(mTxtTitle.Get(), MetaTips::Text(MAP_NAMES[map - 1]));
    } else {
        // Chapter 2 with show id 5 ends the title in "2-5". The show id is the number for display,
        // while the item id identifies the mission elsewhere.
        SetText(mTxtTitle.Get(), MetaTips::Text("Mission.Challage.Text") + std::to_string(mission->pChapterID()) + "-" +
                                     std::to_string(mission->pMissionShowId()));
    }

    // This flag follows the race mode and switches the heading, the score panel and the cost icon
    // together.
    const bool ticket = mode == ERaceMode::TiaoZhanSaiMode;
    SetText(mTxtPingxingTitle.Get(), MetaTips::Text(ticket ? "Endless.DeFenTiaoJian" : "Endless.PingXingTiaoJian"));
    // These two modes have a single condition, so only the first line carries text and the other
    // two are cleared and hidden.
    if (mode == ERaceMode::DuiKangSaiMode || mode == ERaceMode::XianShiSaiMode) {
        SetText(mStarCondDesc[0].Get(), mission->pStarCond1Desc());
        SetText(mStarCondDesc[1].Get(), "");
        SetText(mStarCondDesc[2].Get(), "");
        SetShown(ImgDeFen.Get(), false);
        SetShown(mStarCond[1].Get(), false);
        SetShown(mStarCond[2].Get(), false);
    } else if (ticket) {
        SetShown(ImgDeFen.Get(), true);
        for (auto& line : mStarCond) SetShown(line.Get(), false);
    } else {
        SetText(mStarCondDesc[0].Get(), mission->pStarCond1Desc());
        SetText(mStarCondDesc[1].Get(), mission->pStarCond2Desc());
        SetText(mStarCondDesc[2].Get(), mission->pStarCond3Desc());
        SetShown(ImgDeFen.Get(), false);
        for (auto& line : mStarCond) SetShown(line.Get(), true);
    }
    SetShown(mTicketImg.Get(), ticket);
    SetShown(mTiliImg.Get(), !ticket);
    // The number comes from the constant that ClickStart checks and the race start spends, so the
    // label can't drift from the real cost.
    SetText(mTicketTiliCnt.Get(), ticket ? "1" : std::to_string(ENERGY_COST));
    SetPowerTexts(*mission);
}

// Besides writing the labels, this sets curDPS_value and betterDPS_value, and ClickStart compares
// exactly these members. It has to run for the current mission before the start button is judged.
void UIPMissionInfo::SetPowerTexts(const MissionCfg& mission) {
    betterDPS_value = mission.pBetterDPS();
    PlayerArchiveInfo* player = Archive().pPlayerArchiveInfo();
    const uint32_t gunId = player ? player->pCurGunId() : 0;
    // A gun id of 0 or one the item system doesn't know skips the lookup, and curDPS_value keeps
    // its last value.
    const bool configured = ItemSystem::instance().GetItemInfo(gunId) != nullptr;
    if (configured) {
        curDPS_value = Archive().GetGunDps(gunId);
        SetText(mCurDps.Get(), MetaTips::Text("Mission.CurDps.Text") + ": " + std::to_string(curDPS_value));
    }
    if (mission.pRealRaceMode() != ERaceMode::TiaoZhanSaiMode) {
        SetText(mBetterDps.Get(), MetaTips::Text("Mission.BetterDps.Text") + ": " + std::to_string(betterDPS_value));
        // Equal power counts as enough, as in ClickStart: with 500 advised, 500 passes and 499
        // gets the low colour and the warning.
        const engine::Color color = curDPS_value >= betterDPS_value ? POWER_ENOUGH : POWER_LOW;
        SetColor(mCurDps.Get(), color);
        SetColor(mDPSText.Get(), color);
        return;
    }
    // An unknown map leaves both limits at their previous values.
    if (const LogicEndless::EndlessMapInfo* map = LogicEndless::GetEndlessMap(LogicEndless::instance().pSelectedMapId())) {
        DpsMin_endless = map->mDpsLower;
        DpsMax_endless = map->mDpsUpper;
    }
    SetText(mBetterDps.Get(), MetaTips::Text("Mission.BetterDps.Text") + ": " + std::to_string(DpsMin_endless) + "~" +
                                  std::to_string(DpsMax_endless));
    curDPS_value = configured ? Archive().GetGunDps(gunId) : curDPS_value;
    // Both limits belong to the range. For a map of 1000 to 2000, 999 is low, 1000 and 2000 are
    // enough, and 2001 gets the above-range colour.
    engine::Color color = POWER_ENOUGH;
    if (curDPS_value < DpsMin_endless) color = POWER_LOW;
    else if (curDPS_value > DpsMax_endless) color = POWER_ABOVE_RANGE;
    SetColor(mCurDps.Get(), color);
    SetText(mCurDps.Get(), MetaTips::Text("Common.LabelValue", {MetaTips::Text("Mission.CurDps.Text"), curDPS_value}));
}

void UIPMissionInfo::updateCurEquipBtn() {
    PlayerArchiveInfo* player = Archive().pPlayerArchiveInfo();
    if (!player) return;
    // Without a mission or its config this is false, so the ordinary layout with the gear buttons
    // is used.
    const bool endless = mMissionInfo && mMissionInfo->pMissionCfg() && mMissionInfo->pMissionCfg()->pIsEndless();
    ItemInfoPtr gun = OwnedItem(player->pCurGunId());
    SetIcon(mCtaftBtnImage.Get(), gun);
    SetIcon(m_ImgCar.Get(), gun);
    SetIcon(m_ImgCar2.Get(), gun);
    // An endless mission hides all three gear buttons and shows the gun in m_ImgCar2 in place of
    // m_ImgCar. Without an owned gun both pictures are hidden.
    SetShown(mCtaftBtn.Get(), gun && !endless);
    SetShown(m_ImgCar.Get() ? m_ImgCar.Get()->gameObject() : nullptr, gun && !endless);
    SetShown(m_ImgCar2.Get() ? m_ImgCar2.Get()->gameObject() : nullptr, gun && endless);
    ItemInfoPtr hero = OwnedItem(player->pCurCharacterId());
    SetIcon(mCharcterBtnImage.Get(), hero);
    SetShown(mCharacterBtn.Get(), hero && !endless);
    ItemInfoPtr pet = OwnedItem(player->pCurPetId());
    SetIcon(mPetBtnImage.Get(), pet);
    SetShown(mPetBtn.Get(), pet && !endless);
}

void UIPMissionInfo::RefrashPropInfo() {
    for (size_t i = 0; i < PROP_COUNT; ++i) {
        const uint32_t id = PropIds()[i];
        SetText(mItemDesc[i].Get(), MetaTips::Text("Prop." + std::to_string(id) + ".Desc_1"));
        auto record = Archive().GetItemArchiveInfo(id);
        const std::string have = MetaTips::Text("Mission.Prop.Have.Text");
        // A missing record and a count of zero look the same to the player: the label with 0 and
        // no unit word.
        if (record && record->mCount > 0)
            SetText(mItemCntText[i].Get(), have + std::to_string(record->mCount) + MetaTips::Text("Mission.Prop.Have.Ge"));
        else
            SetText(mItemCntText[i].Get(), have + " 0");
    }
}

// Every result but PC_SUCCESS ends here without a message from this page. The counts are reread
// after the purchase so that the new amount shows.
void UIPMissionInfo::RequestBuyProp(uint32_t propId) {
    if (!ItemSystem::instance().GetItemInfo(propId)) return;
    if (LogicBuySystem::instance().BuyItem(propId, EItemType::Prop, PROP_BUY_COUNT, EPayType::Coin) != EPayResultCode::PC_SUCCESS)
        return;
    RefrashPropInfo();
    MetaTips::Show("Buy.Item.Succeed.NoName");
    GameConfig::PlayGameSound("Character/GetReward", 0.0f);
}

void UIPMissionInfo::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) return AnimationHide();
    if (clicked == mBtnStart.Get()) return ClickStart();
    // The order matches the drop icons from left index 0, so icon i opens the info of DROPS[i].
    static constexpr uint32_t DROPS[] = {PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID, PlayerArchiveMgr::CRYSTAL_ITEM_ID,
                                         PlayerArchiveMgr::MONSTERSOUL_ITEM_ID};
    for (size_t i = 0; i < 3; ++i)
        if (clicked == mImgDropIcon[i].Get()) return ItemSystem::instance().ShowItemInfoUI(DROPS[i], "");
    // JumpToGear takes a plain function pointer, so these lambdas can't capture anything. That
    // also keeps the jump independent of the page, which is gone when it runs.
    if (clicked == mCtaftBtn.Get()) return JumpToGear([] { LogicMissionChoose::instance().AnimationJumpToGunChoose(); });
    if (clicked == mCharacterBtn.Get()) return JumpToGear([] { LogicMissionChoose::instance().AnimationJumpToCharChoose(); });
    if (clicked == mPetBtn.Get()) return JumpToGear([] { LogicMissionChoose::instance().AnimationJumpToPetChoose(); });
    for (size_t i = 0; i < PROP_COUNT; ++i)
        if (clicked == mBuyBtn[i].Get()) return RequestBuyProp(PropIds()[i]);
}

// Hides the dialog after one block and jumps after a second, so the jump comes two STEP_SECONDS
// after the click. The mission id is stored first, while mMissionInfo is still at hand.
void UIPMissionInfo::JumpToGear(void (*jump)()) {
    if (mMissionInfo) LogicMissionChoose::instance().pReadyInfoMissioinId(mMissionInfo->pItemId());
    engine::Handle<engine::GameObject> self(gameObject());
    UISystem::pUIBlockOP().Begin(STEP_SECONDS, [self, jump](const std::any&) {
        // The handle yields null if the object was destroyed during the wait. Only the hiding is
        // skipped then; the jump still follows.
        if (engine::GameObject* go = self.Get())
            if (auto* page = go->GetComponent<UIPMissionInfo>()) page->AnimationHide();
        UISystem::pUIBlockOP().Begin(STEP_SECONDS, [jump](const std::any&) { jump(); });
    });
}

// Used when the player starts despite the power warning. It has the two steps of JumpToGear, but
// the second one carries the mission to the race start.
void UIPMissionInfo::HideThenStart() {
    engine::Handle<engine::GameObject> self(gameObject());
    // The local copy keeps the mission alive for the second block, by which time the page and its
    // member may be deleted.
    ItemInfoPtr mission = mMissionInfo;
    UISystem::pUIBlockOP().Begin(STEP_SECONDS, [self, mission](const std::any&) {
        if (engine::GameObject* go = self.Get())
            if (auto* page = go->GetComponent<UIPMissionInfo>()) page->AnimationHide();
        UISystem::pUIBlockOP().Begin(STEP_SECONDS, &UIPMissionInfo::OnBlockOPFinish_ToMissionBattle, mission);
    });
}

// The checks run in a fixed order and the first failure ends the click: mission and player data,
// an owned gun, energy, the endless ticket, then power. Nothing is spent here; energy is taken
// later in OnBlockOPFinish_ToMissionBattle.
void UIPMissionInfo::ClickStart() {
    const MissionCfg* mission = mMissionInfo ? mMissionInfo->pMissionCfg().get() : nullptr;
    PlayerArchiveInfo* player = Archive().pPlayerArchiveInfo();
    if (!mission || !player) return;
    if (!Archive().GetItemArchiveInfo(player->pCurGunId())) {
        UISystem::pFloatTips().Show_GT(NO_VEHICLE_TIP);
        return;
    }
    // Endless missions skip this check because they need a ticket. The cast is there because
    // ENERGY_COST is signed, which lets the start pass it negated to UpdateEnergy.
    if (!mission->pIsEndless() && Archive().GetEnergy() < static_cast<uint32_t>(ENERGY_COST)) {
        ShowEnergyBox(this);
        return;
    }
    // This branch returns on every path, so an endless run never reaches the power warning. The
    // choosing page must exist, since it performs the start, and it is looked up before this
    // dialog hides.
    if (mission->pIsEndless()) {
        auto* choose = dynamic_cast<IEndlessChoosePage*>(UISystem::instance().GetUIPage(std::string(ENDLESS_CHOOSE_PAGE)));
        if (!choose) return;
        if (Archive().GetEndlessTicket() == 0) {
            LogicEndless::instance().ShowBuyTicketPage("EndlessTicketNotEnoughTip.Buy.Desc");
            return;
        }
        AnimationHide();
        choose->BeginEndless();
        return;
    }
    if (curDPS_value >= betterDPS_value) {
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        // The callback casts the block's user data to exactly ItemInfoPtr, so passing another
        // pointer type here would make the start quietly do nothing.
        ItemInfoPtr mission = mMissionInfo;
        AnimationHide();
        UISystem::pUIBlockOP().Begin(STEP_SECONDS, &UIPMissionInfo::OnBlockOPFinish_ToMissionBattle, mission);
        return;
    }
    // Too little power only warns. Message id 0 marks this dialog for OnSysMsgDlg, which also
    // lifts the escape block set on the next line.
    UIPSysMsgDlg::Show(this, MetaTips::Text("DPS.Tishi.title"), MetaTips::Text("DPS.Tishi.contain"), 0, ESysMsgDlg::GOUPGRADE);
    MenuJump::SetDoNotEscape(true);
}

// The escape block is lifted first, whatever the answer, so closing the dialog without a choice
// can't leave it set. GO starts the race anyway, and UPGRADE leads to the gun page.
bool UIPMissionInfo::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    MenuJump::SetDoNotEscape(false);
    if (btnID == ESysMsgDlgBtn::GO && msgID == 0) {
        HideThenStart();
    } else if (btnID == ESysMsgDlgBtn::UPGRADE && msgID == 0) {
        JumpToGear([] { LogicMissionChoose::instance().AnimationJumpToGunChoose(); });
    } else if (btnID == ESysMsgDlgBtn::BUY && msgID == MsgID::BuyEnergy) {
        LogicEnergy::instance().RequestBuyEnergy();
    }
    return true;
}

// Static, because it runs after the dialog has hidden and may have no page left. All it needs
// arrives in userData.
void UIPMissionInfo::OnBlockOPFinish_ToMissionBattle(const std::any& userData) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, and an empty
    // mission is refused as well.
    const auto* mission = std::any_cast<ItemInfoPtr>(&userData);
    if (!mission || !*mission) return;
    // The race starts only when its energy was taken; a refused spend offers energy instead.
    if (!Archive().UpdateEnergy(-ENERGY_COST, true)) {
        engine::Log::Warning("mission start: the energy spend was refused");
        // The box needs a callback that outlives this call, and the page that could have served
        // may already be deleted. One static object lasts until the program ends.
        static EnergyBoxAnswer answer;
        ShowEnergyBox(&answer);
        return;
    }
    LogicMissionChoose::instance().AnimationJumpToMissionBattle(*mission);
}

void UIPMissionInfo::CallBackAd(const std::string& message) {
    if (message == "AdClosed") Archive().LiftSoundBlockAfterAd();
}
