/*
 * Drives the vehicle choice screen: one cell per gun in a scroll list, a turning model, four
 * attribute rows and a bottom bar. The selected cell, mCurSelectGun, is the shared state that
 * almost everything else is drawn from. A cell click or a list rebuild passes through ViewGun,
 * which moves the selection and then redraws the bar, the info panel, the model and the rows.
 * Purchases, equips and upgrades are decided by LogicGunChoose, and the page redraws and
 * celebrates only after it reports success. Cells live from one list rebuild to the next or until
 * the page hides, so the selection must be cleared whenever they go.
 */
#include "ui_menu/UIPGunChoose.h"

#include <algorithm>
#include <cmath>

#include "app/GameConfig.h"
#include "app/MainObj.h"
#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GunCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Instantiate.h"
#include "engine/render/Animation.h"
#include "engine/ui/Selectable.h"
#include "foundation/TextSystem.h"
#include "meta/CostUI.h"
#include "meta/EFeePointID.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicActivities.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicGunChoose.h"
#include "meta/MetaHooks.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/NewbieGuidePages.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/MenuPageServices.h"
#include "ui_menu/UIAttrBar.h"
#include "ui_menu/UIAttrBarBalloons.h"
#include "ui_menu/UIAttrBarForDirver.h"
#include "ui_menu/UIGunButton.h"
#include "ui_shop/UIBuyButton.h"
#include "ui_shop/UIEffectPlayer.h"

KIVO_REGISTER_PAGE(UIPGunChoose);

namespace {

// The order here is shared by ROW_NAMES, ROW_DESCS, Levels, Pairs and mRows, and a click on row i
// upgrades parameter i + 1. Reordering one table alone would show one attribute's name beside
// another's value.
constexpr const char* ROW_PATHS[UIPGunChoose::PARAM_COUNT] = {
    "CarState/CarAttrList/GunAttr_Speed", "CarState/CarAttrList/GunAttr_No2", "CarState/CarAttrList/GunAttr_Acc",
    "CarState/CarAttrList/GunAttr_Drift"};
constexpr const char* ROW_NAMES[UIPGunChoose::PARAM_COUNT] = {"ChooseGun.Speed", "ChooseGun.No2", "ChooseGun.Acc",
                                                              "ChooseGun.Drift"};
constexpr const char* ROW_DESCS[UIPGunChoose::PARAM_COUNT] = {"ChooseGun.Param_1.Desc", "ChooseGun.Param_2.Desc",
                                                              "ChooseGun.Param_3.Desc", "ChooseGun.Param_4.Desc"};
// Two runs of the same three forms, so index % 3 gives the form in mShowCarState: 0 car, 1 boat, 2
// craft. Boat_1 sits at index 4, and 4 % 3 = 1. A new entry has to keep that rhythm.
constexpr const char* STATE_PATHS[6] = {"ChooseState/Car_0", "ChooseState/Boat_0", "ChooseState/Craft_0",
                                        "ChooseState/Car_1", "ChooseState/Boat_1", "ChooseState/Craft_1"};

// Accepts null so that callers can pass a handle's object directly, even when the asset has no
// such node.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

std::string TextOf(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

// Converting a negative float to an unsigned integer is undefined in C++, so zero, negatives and
// NaN all become 0 here. Other values lose their fraction: 12.9 gives 12.
uint32_t Trunc(float value) { return value > 0.0f ? static_cast<uint32_t>(value) : 0u; }

engine::Selectable* Control(engine::GameObject* go) { return go ? go->GetComponent<engine::Selectable>() : nullptr; }

// An object without a Selectable counts as not interactable. The upgrade clicks test this
// themselves, because their listeners are attached apart from the Selectable.
bool Interactable(engine::GameObject* go) {
    engine::Selectable* control = Control(go);
    return control && control->IsInteractable();
}

/// A button's state: shown or not, enabled or not, grey or in its own look.
void SetButton(engine::GameObject* go, bool shown, bool enabled, bool grey) {
    if (!go) return;
    go->SetActive(shown);
    if (engine::Selectable* control = Control(go)) control->SetInteractable(enabled);
    // The material is set on every call, not just when greying, so a button greyed for an unowned
    // gun drops the grey once an owned gun is viewed.
    if (auto* image = go->GetComponent<engine::Image>())
        image->SetMaterial(grey ? GameConfig::MATERIAL_UI_GRAY()->ShaderName() : std::string());
}

/// The four levels of an owned gun, in order.
std::array<uint32_t, UIPGunChoose::PARAM_COUNT> Levels(const ItemArchiveInfo& record) {
    return {record.pLv_GunParam_1(), record.pLv_GunParam_2(), record.pLv_GunParam_3(), record.pLv_GunParam_4()};
}

// Start value and growth rate for each row, in the row order, ready to be passed to ParamValue.
std::array<std::pair<float, float>, UIPGunChoose::PARAM_COUNT> Pairs(const GunCfg& cfg) {
    return {std::pair{cfg.mSpeedParam_Init, cfg.mSpeedParam_Inc}, std::pair{cfg.mNo2Param_Init, cfg.mNo2Param_Inc},
            std::pair{cfg.mAccParam_Init, cfg.mAccParam_Inc}, std::pair{cfg.mDriftParam_Init, cfg.mDriftParam_Inc}};
}

PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

// The hooks capture no page and look it up on each call, so they do nothing while no page exists.
// OnCreateChild runs this for each new page, which just assigns the same functions again.
void ConnectCalls() {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPGunChooseRefreshUI = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPGunChoose>()) page->RefreshUI();
    };
    hooks.mUIPGunChooseToMaxSuccessRefrashUI = [](uint32_t id) {
        if (auto* page = UISystem::instance().GetUIPage<UIPGunChoose>()) page->ToMaxSuccessRefrashUI(id);
    };
}

UIPGunChoose* LivePage() { return UISystem::instance().GetUIPage<UIPGunChoose>(); }

engine::RectTransform* RectOf(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

// The vehicle guide walks the first vehicle's choice, purchase and equip, and the way back.
const bool kGuideConnected = [] {
    // The constant exists to run this block once during static initialisation, so
    // NewbieGuidePages::Current() has to work before main starts. Each function finds the page
    // when called and gives null, or does nothing, if it is not there.
    NewbieGuidePages& pages = NewbieGuidePages::Current();
    pages.gunFirst = []() -> engine::RectTransform* {
        UIPGunChoose* page = LivePage();
        // The list is empty when there are no guns to show, and again after the page hides, so
        // front() needs this check.
        if (!page || page->pGunBtnList().empty()) return nullptr;
        return page->pGunBtnList().front()->pRectTransform();
    };
    pages.gunBuy = []() -> engine::RectTransform* {
        UIPGunChoose* page = LivePage();
        UIBuyButton* buy = page ? page->pBuy() : nullptr;
        return buy ? buy->pRectTransform() : nullptr;
    };
    pages.gunEquip = [] {
        UIPGunChoose* page = LivePage();
        return page ? RectOf(page->pSelect()) : nullptr;
    };
    pages.gunReturn = [] {
        UIPGunChoose* page = LivePage();
        return page ? RectOf(page->pBtnReturn()) : nullptr;
    };
    pages.gunMoveToFirstItem = [] {
        if (UIPGunChoose* page = LivePage()) page->MoveToFirstItem();
    };
    pages.gunListScroll = [](bool enabled) {
        UIPGunChoose* page = LivePage();
        if (engine::ScrollRect* list = page ? page->pGunScrollList() : nullptr) list->SetEnabled(enabled);
    };
    return true;
}();

}  // namespace

UIPGunChoose::UIPGunChoose() = default;
UIPGunChoose::~UIPGunChoose() = default;

// Ranks 0 to 4 give a name such as "Rank_3"; anything higher gives an empty name. Callers pass 0
// for an item without a gun config, so it shows as "Rank_0".
std::string UIPGunChoose::RankSpriteName(uint32_t rank) {
    return rank <= 4 ? "Rank_" + std::to_string(rank) : std::string();
}

// Compound growth: each step multiplies by 1 + inc. With init 100 and inc 0.1, n = 2 gives 100 *
// 1.1 * 1.1 = 121, and n = 0 gives init itself. n counts steps taken, not the level, so level 1
// corresponds to n = 0.
float UIPGunChoose::ParamValue(float init, float inc, uint32_t n) {
    const float factor = 1.0f + inc;
    return init * static_cast<float>(std::pow(static_cast<double>(factor), static_cast<double>(n)));
}

// Looks up the controls by path once and keeps them in handles, then sends their clicks to the
// single UIPointerClick, which tells them apart by object. A path changed in the asset must change
// here too, or that control is left empty and later code skips it.
void UIPGunChoose::OnCreateChild() {
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto listen = [this](engine::GameObject* go) {
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    };
    mGunScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollList/Contain"));
    mBtnReturn = object("Bottom_Bar/BtnReturn");
    mEquip = object("Bottom_Bar/Btn_Equiped");
    mSelect = object("Bottom_Bar/Btn_Select");
    mLook = object("Bottom_Bar/Btn_Look");
    mBtnGift = object("Bottom_Bar/BtnGift");
    mBuyIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Bottom_Bar/Btn_Buy/Price/Image"));
    mGunName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("CarState/CarNameBg/CarName"));
    mPower = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("CarState/CarRankBg/Power"));
    mGunRank = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("CarState/CarRankBg/Rank"));
    mDesc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DescBubble/Text_Desc"));
    for (uint32_t i = 0; i < PARAM_COUNT; ++i) {
        ParamRow& row = mRows[i];
        const std::string base = std::string(ROW_PATHS[i]) + "/";
        engine::RectTransform* node = GetChildCtrl(ROW_PATHS[i]);
        row.mText = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(base + "tAttr_Name"));
        row.mSlider = UIAttrBar::Create(node);
        row.mSlider_0 = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>(base + "Slider_Bottom"));
        row.mSlider_1 = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>(base + "Slider_Top"));
        row.mAttr = UIAttrBarForDirver::Create(node);
        row.mUpLv = object(base + "Btn_Upgrade");
        row.mUpLvCost = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(base + "Btn_Upgrade/Cost/Text_Cost"));
        row.mUpLvCostIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(base + "Btn_Upgrade/Cost/Image"));
        row.mLvMax = object(base + "LV_MAX");
    }
    mUpLv_AllMax = object("CarState/Btn_UpgradeMax");
    mCarAttrList = engine::Handle<engine::RectTransform>(GetChildCtrl("CarState/CarAttrList"));
    mRankBar = engine::Handle<engine::RectTransform>(GetChildCtrl("CarState/CarRankBg"));
    mTxtFragment = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("CarState/BG_StarFragment/Slider/Txt_Progress"));
    mImgFragment = object("CarState/BG_StarFragment");
    mSliderFragment = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("CarState/BG_StarFragment/Slider"));
    mImgSignInGetTips = object("CarState/BG_SignInGetTips");
    mImgChestGetTips = object("CarState/BG_ChestGetTips");
    for (size_t i = 0; i < mStateButtons.size(); ++i) mStateButtons[i] = object(STATE_PATHS[i]);
    mCarState = engine::Handle<engine::RectTransform>(GetChildCtrl("CarState"));

    // Both price buttons get the same setup through a pointer to their field. Init comes before
    // the listener, and node is used only once Create has returned a button.
    for (auto [field, path] : {std::pair{&mBuy, "Bottom_Bar/Btn_Buy"}, std::pair{&mExchange, "Bottom_Bar/Btn_Exchange"}}) {
        engine::RectTransform* node = GetChildCtrl(path);
        *field = UIBuyButton::Create(node);
        if (*field) {
            (*field)->Init();
            listen(node->gameObject());
        }
    }
    for (engine::GameObject* go : {mEquip.Get(), mSelect.Get(), mBtnReturn.Get(), mUpLv_AllMax.Get(), mLook.Get()})
        if (go) listen(go);
    for (auto& button : mStateButtons)
        if (button.Get()) listen(button.Get());
    // Each row has two click targets: the upgrade button and the image that opens its balloon.
    for (ParamRow& row : mRows) {
        if (row.mUpLv.Get()) listen(row.mUpLv.Get());
        if (row.mAttr && row.mAttr->pImgClick()) listen(row.mAttr->pImgClick()->gameObject());
    }
    SetShown(mBtnGift.Get(), false);
    // Has to start hidden: for a Chest_Buy gun, UpdateGunSelectBtn shows this tip when its switch
    // is on and otherwise leaves it as it was.
    SetShown(mImgChestGetTips.Get(), false);
    ConnectCalls();
}

// The list comes first because the frames are drawn on its cells. It also selects a cell and fills
// the panel through ViewGun, so the last line runs only when nothing could be selected, and then
// it hides the panel.
void UIPGunChoose::OnShow() {
    UIPageCore::OnShow();
    // Only the height is forced; the width stays as laid out.
    if (engine::RectTransform* state = mCarState.Get())
        state->SetSizeDelta(engine::Vector2(state->SizeDelta().x, CAR_STATE_HEIGHT));
    RefreshScrollList();
    RefreshEquipFrames(false);
    ShowTeachOnce();
    if (!mCurSelectGun) RefreshUI_Info();
}

// Shows the teaching page once, and not while the player still counts as first in game. The flag
// goes both into the live info, which the check above it reads, and into the store, which is saved
// at once.
void UIPGunChoose::ShowTeachOnce() {
    PlayerArchiveInfo* info = Info();
    if (!info || info->pIsFirstInGame() || info->pIsCraftTeach()) return;
    if (UIPageCore* teach = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPCraftTeach"))
        teach->AnimationShow();
    info->pIsCraftTeach(true);
    ArchiveStore::Current().SetBoolean(LocalStorgeConst::IS_CRAFT_TEACH, true);
    ArchiveStore::Current().Save();
}

// Releases what the page built for this showing. mCurSelectGun points at one of the cells, so it
// is cleared with them. The model is instantiated without being attached to the page, so it has to
// be destroyed by hand.
void UIPGunChoose::OnHide() {
    UIPageCore::OnHide();
    if (mRoundModelEffect) mRoundModelEffect->Destroy();
    mRoundModelEffect.reset();
    DestroyCells();
    mCurSelectGun = nullptr;
    if (engine::GameObject* model = mGunObj.Get()) engine::GameObject::Destroy(model);
    mGunObj = {};
}

void UIPGunChoose::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    // Multiplying by the frame time keeps the turning speed the same at any frame rate. The handle
    // is read each tick, so a model swapped in by RefreshCurGunModel starts turning on the next
    // one.
    if (engine::GameObject* model = mGunObj.Get())
        model->transform()->Rotate(engine::Vector3(0.0f, TURN_DEGREES_PER_SECOND * engine::Time::DeltaTime(), 0.0f), true);
    UpdateRoundModelEffect(deltaTime);
    UIAttrBarBalloons::Tick(Balloons(), deltaTime);
}

// Built from the rows on each call, so there is no second list to keep in step. An entry is null
// where a row got no bar.
std::array<UIAttrBarForDirver*, UIPGunChoose::PARAM_COUNT> UIPGunChoose::Balloons() const {
    return {mRows[0].mAttr, mRows[1].mAttr, mRows[2].mAttr, mRows[3].mAttr};
}

// Does not touch mCurSelectGun, so a caller must clear it as well: RefreshScrollList does so
// before, OnHide right after.
void UIPGunChoose::DestroyCells() {
    for (UIGunButton* cell : mGunBtnList)
        if (cell) engine::GameObject::Destroy(cell->gameObject());
    mGunBtnList.clear();
}

// Rebuilding makes new cells, so the equipped frames have to be drawn again after it. The
// selection also returns to the equipped gun, or to the one requested through pFixItemId.
void UIPGunChoose::RefreshUI() {
    RefreshScrollList();
    RefreshEquipFrames(false);
}

// Rebuilds the cells from the item list and selects one through ViewGun, which redraws the rest of
// the page.
void UIPGunChoose::RefreshScrollList() {
    // Cleared before the old cells are destroyed; otherwise ViewGun would treat the old selection
    // as a live cell and try to release it.
    mCurSelectGun = nullptr;
    LogicMainMenu& menu = LogicMainMenu::instance();
    PlayerArchiveInfo* info = Info();
    // A requested item wins over the equipped gun, and 0 means no request. With 30005 requested
    // and 30002 equipped, the page opens on 30005.
    const uint32_t target = menu.pFixItemId() != 0 ? menu.pFixItemId() : (info ? info->pCurGunId() : 0);
    std::vector<ItemInfoPtr> guns = ItemSystem::instance().GetItemInfoList(EItemType::Gun);
    engine::ScrollRect* scroll = mGunScrollList.Get();
    if (scroll && scroll->Content() && !guns.empty()) {
        DestroyCells();
        for (size_t i = 0; i < guns.size(); ++i)
            if (UIGunButton* cell = UIGunButton::Create(scroll->Content())) mGunBtnList.push_back(cell);
        PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
        UIGunButton* targetCell = nullptr;
        // Cells and guns are paired by position, and both lengths are checked because a cell that
        // could not be created is not in the list. With 8 guns and 7 cells, the last gun simply
        // has none.
        for (size_t i = 0; i < mGunBtnList.size() && i < guns.size(); ++i) {
            UIGunButton* cell = mGunBtnList[i];
            const ItemInfoPtr& gun = guns[i];
            cell->SetLock(!archive.IsOwnItem(gun->mItemId));
            cell->SetActivityVisible(false);
            cell->SetData(RankSpriteName(gun->gunCfg ? gun->gunCfg->mRank : 0), gun->mIconPath,
                          archive.GetGunDps(gun->mItemId));
            // Must be set before ViewGun runs, since the bar, the panel and the model all read the
            // gun from the selected cell.
            cell->pData = gun;
            if (auto* listener = EventClickListener::Get(cell->gameObject()))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    DoCarBtnAction(data, clicked);
                };
            if (gun->mItemId == target) targetCell = cell;
        }
        // A player without a vehicle yet (the newbie guide's first visit) sees the first one on the turntable.
        if (!targetCell && !mGunBtnList.empty()) targetCell = mGunBtnList.front();
        // Done after the loop, when the cells are all filled and the scroll has the complete list
        // to move in.
        if (targetCell) ViewGun(targetCell);
    }
    // The request is used up here, so the next rebuild falls back to the equipped gun.
    menu.pFixItemId(0);
}

// Marks the cell whose gun is equipped, which need not be the one being viewed. The change is
// animated only after a click on the select button; rebuilds pass false.
void UIPGunChoose::RefreshEquipFrames(bool anim) {
    PlayerArchiveInfo* info = Info();
    const uint32_t equipped = info ? info->pCurGunId() : 0;
    for (UIGunButton* cell : mGunBtnList) cell->SetSelect(cell->pData && cell->pData->mItemId == equipped, anim);
}

// Only scrolls: the selection and the panel stay as they are.
void UIPGunChoose::MoveToFirstItem() {
    if (!mGunBtnList.empty() && mGunScrollList.Get())
        GameConfig::ScrollRectSelectObject(mGunScrollList.Get(), mGunBtnList.front()->pRectTransform(), SCROLL_SECONDS);
}

// Finds the cell by comparing objects with the current list. The guide's confirmation is set on
// any cell click, including one on the cell already selected.
void UIPGunChoose::DoCarBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    NewbieGuideMgr::NewbieGuideClickConfirm = true;
    for (UIGunButton* cell : mGunBtnList)
        if (cell->gameObject() == clicked) ViewGun(cell);
}

// Makes the cell the selected one and redraws the page for it. A selected cell is kept
// non-interactable, and that state marks it as selected. Viewing the same cell again skips the
// switch but still refreshes everything, model included.
void UIPGunChoose::ViewGun(UIGunButton* cell) {
    if (cell != mCurSelectGun) {
        // Plays the tween and enables the button only if the old cell is still in its selected
        // state, so a cell is not released twice.
        if (mCurSelectGun && !Interactable(mCurSelectGun->gameObject())) {
            mCurSelectGun->PlayTween();
            if (engine::Selectable* control = Control(mCurSelectGun->gameObject())) control->SetInteractable(true);
        }
        // Cleared before the search, so a cell that is not in the list leaves no selection.
        // RefreshUI_Info then hides the panel.
        mCurSelectGun = nullptr;
        for (UIGunButton* listed : mGunBtnList) {
            if (listed != cell) continue;
            if (engine::Selectable* control = Control(cell->gameObject())) control->SetInteractable(false);
            cell->PlayTween();
            if (mGunScrollList.Get())
                GameConfig::ScrollRectSelectObject(mGunScrollList.Get(), cell->pRectTransform(), SCROLL_SECONDS);
            mCurSelectGun = cell;
        }
    }
    UpdateGunSelectBtn();
    RefreshUI_Info();
}

// Chooses the bottom bar by ownership first, then by how the gun is obtained. The controls keep
// their state from the gun viewed before, so a branch must also hide what it does not use. A gun
// without a config leaves the bar unchanged.
void UIPGunChoose::UpdateGunSelectBtn() {
    if (!mCurSelectGun || !mCurSelectGun->pData || !mCurSelectGun->pData->gunCfg) return;
    const ItemInfo& gun = *mCurSelectGun->pData;
    const GunCfg& cfg = *gun.gunCfg;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    auto buy = [this](bool shown) { SetShown(mBuy, shown); };
    auto exchange = [this](bool shown) { SetShown(mExchange, shown); };
    if (archive.IsOwnItem(gun.mItemId)) {
        // Exactly one of the two buttons is shown for an owned gun: equipped, or select.
        const bool equipped = Info() && Info()->pCurGunId() == gun.mItemId;
        buy(false);
        exchange(false);
        SetShown(mEquip.Get(), equipped);
        SetShown(mSelect.Get(), !equipped);
        SetShown(mLook.Get(), false);
        SetShown(mImgFragment.Get(), false);
        SetShown(mImgSignInGetTips.Get(), false);
        SetShown(mImgChestGetTips.Get(), false);
        return;
    }
    SetShown(mEquip.Get(), false);
    SetShown(mSelect.Get(), false);
    switch (cfg.mGetType) {
        // A sign-in gun has no price here; the look button leads to the sign-in page instead.
        case EItemGetType::SignIn:
            SetShown(mLook.Get(), true);
            SetShown(mImgSignInGetTips.Get(), true);
            buy(false);
            SetShown(mImgChestGetTips.Get(), false);
            exchange(false);
            SetShown(mImgFragment.Get(), false);
            break;
        case EItemGetType::GunFragment: {
            exchange(true);
            SetShown(mImgFragment.Get(), true);
            const uint32_t owned = archive.GetGunFragmentCnt();
            if (mExchange) mExchange->SetPrices(EPayType::GunFragment, cfg.mNeedFragment);
            if (engine::Text* progress = mTxtFragment.Get())
                progress->SetText(TextSystem::instance().pGameText().GetData(
                    "Common.Progress", KivoUtility::FormatArg(owned), KivoUtility::FormatArg(cfg.mNeedFragment)));
            if (engine::Slider* slider = mSliderFragment.Get()) {
                // The maximum goes in before the value: a slider that limits its value to its
                // range would otherwise cut it by the previous gun's maximum. With 12 of 30
                // fragments it stands at 12 on a scale of 30.
                slider->SetMaxValue(static_cast<float>(cfg.mNeedFragment));
                slider->SetValue(static_cast<float>(owned));
            }
            buy(false);
            SetShown(mLook.Get(), false);
            SetShown(mImgSignInGetTips.Get(), false);
            SetShown(mImgChestGetTips.Get(), false);
            break;
        }
        case EItemGetType::Buy:
        case EItemGetType::Chest:
        case EItemGetType::Chest_Buy:
            buy(true);
            if (mBuy) mBuy->SetPrices(cfg.mCost_Coin, cfg.mCost_Diamond);
            // Both prices go to the button, but there is one icon, and a nonzero diamond cost
            // decides it.
            if (engine::Image* icon = mBuyIcon.Get()) icon->SetSprite(cfg.mCost_Diamond != 0 ? "Icon_Diamond" : "Icon_Coin");
            if (cfg.mGetType != EItemGetType::Chest_Buy) SetShown(mImgChestGetTips.Get(), false);
            else if (MenuPageServices::Current().GetSwitchBool(SHOW_LUCKYCHEST_BUTTON))
                SetShown(mImgChestGetTips.Get(), true);
            SetShown(mLook.Get(), false);
            SetShown(mImgSignInGetTips.Get(), false);
            exchange(false);
            SetShown(mImgFragment.Get(), false);
            break;
    }
}

// Redraws the whole panel for the selected gun, or hides it when there is none. It also replaces
// the model, so callers that changed only levels use RefreshGunLvParam and RefreshPower instead.
void UIPGunChoose::RefreshUI_Info() {
    // The text's parent is the bubble, so hiding it removes the background along with the words.
    engine::GameObject* bubble = mDesc.Get() ? mDesc->gameObject()->Parent() : nullptr;
    if (!mCurSelectGun || !mCurSelectGun->pData) {
        SetShown(bubble, false);
        SetShown(mCarState.Get(), false);
        return;
    }
    SetShown(bubble, true);
    SetShown(mCarState.Get(), true);
    const ItemInfo& gun = *mCurSelectGun->pData;
    if (engine::Image* rank = mGunRank.Get()) {
        rank->SetSprite(RankSpriteName(gun.gunCfg ? gun.gunCfg->mRank : 0));
        if (auto* tween = ::PlayTween::GetPlayTween(rank->gameObject(), "ShowAnim")) tween->Play(true);
    }
    if (engine::Text* name = mGunName.Get()) name->SetText(gun.mName);
    RefreshPower();
    if (engine::Text* desc = mDesc.Get()) desc->SetText(gun.mDesc);
    RefreshCurGunModel();
    RefreshGunLvParam();
}

// Writes one figure to both the panel and the list cell, so the two still agree after an upgrade.
void UIPGunChoose::RefreshPower() {
    if (!mCurSelectGun || !mCurSelectGun->pData) return;
    const uint32_t power = PlayerArchiveMgr::instance().GetGunDps(mCurSelectGun->pData->mItemId);
    if (engine::Text* text = mPower.Get()) text->SetText(std::to_string(power));
    mCurSelectGun->RefreshPower(power);
}

// Loads the prefab for the chosen form, places it over the turntable and hands the old and new
// models over for the swap. The old model is read first, because mGunObj is overwritten before the
// swap.
void UIPGunChoose::RefreshCurGunModel() {
    if (!mCurSelectGun || !mCurSelectGun->pData || !mCurSelectGun->pData->gunCfg) return;
    const uint32_t id = mCurSelectGun->pData->mItemId;
    const GunCfg& cfg = *mCurSelectGun->pData->gunCfg;
    engine::GameObject* old = mGunObj.Get();
    engine::Transform* base = LogicMainMenu::instance().pRotaBase();
    const engine::Vector3 at = base ? base->Position() : engine::Vector3();
    engine::GameObject* model = nullptr;
    if (mShowCarState == 2) {
        model = engine::Instantiate(cfg.mPrefabCraftPath);
        if (model) model->transform()->SetPosition(at + engine::Vector3(0.0f, id == 30005 ? 0.45f : 0.3f, 0.0f));
    } else if (mShowCarState == 1) {
        model = engine::Instantiate(cfg.mPrefabBoatPath);
        // A negative lift means the id is not listed below; such a boat stays where it was
        // instantiated. For 30006 the boat is placed 0.9 above the base.
        float lift = -1.0f;
        if (id == 30005 || id == 30006 || id == 30007) lift = 0.9f;
        else if (id == 30002 || id == 30003 || id == 30008) lift = 0.35f;
        else if (id == 30001 || id == 30004) lift = 0.25f;
        if (model && lift >= 0.0f) model->transform()->SetPosition(at + engine::Vector3(0.0f, lift, 0.0f));
    } else {
        model = engine::Instantiate(cfg.mPrefabPath);
        if (model) {
            model->transform()->SetPosition(at);
            if (auto* animation = model->GetComponentInChildren<engine::Animation>(true)) animation->Stop();
        }
    }
    // From here OnTick turns the new model, and the old one stops turning while it is swapped out.
    mGunObj = engine::Handle<engine::GameObject>(model);
    static constexpr const char* FORMS[3] = {"car", "boat", "craft"};
    engine::Log::Info("vehicle screen: " + std::to_string(id) + " as " + FORMS[std::min<uint8_t>(mShowCarState, 2)] +
                      (model ? "" : ", no model"));
    // With a MainObj both models are passed to its animation. Without one the old model has to be
    // destroyed here, or two would stand on the turntable.
    if (MainObj* main = MainObj::instance())
        main->HideAndShowAnim(old ? old->transform() : nullptr, model ? model->transform() : nullptr, MODEL_SWAP_SECONDS);
    else if (old)
        engine::GameObject::Destroy(old);
}

// Works out a current and a next value for each row, then fills sliders, text, balloon, price and
// buttons from them. An owned gun compares its level with one step more; an unowned gun, which has
// no record, previews the range it can grow through.
void UIPGunChoose::RefreshGunLvParam() {
    if (!mCurSelectGun || !mCurSelectGun->pData || !mCurSelectGun->pData->gunCfg) return;
    const ItemInfo& gun = *mCurSelectGun->pData;
    const GunCfg& cfg = *gun.gunCfg;
    const auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(gun.mItemId);
    const auto pairs = Pairs(cfg);
    const uint32_t maxLv = cfg.mR_MaxLv;
    std::array<uint32_t, PARAM_COUNT> levels{};
    if (record) levels = Levels(*record);
    bool anyBelowMax = false;
    for (uint32_t i = 0; i < PARAM_COUNT; ++i) {
        ParamRow& row = mRows[i];
        const auto [init, inc] = pairs[i];
        const uint32_t level = levels[i];
        // Needs a record: without that test, an unowned gun with a maximum level of 0 would count
        // as finished.
        const bool atMax = record && level >= maxLv;
        float current = 0.0f, next = 0.0f;
        if (record) {
            // The value at a level is that level minus one steps from the start. With init 100,
            // inc 0.1 and level 3, current is 121 and next is 133.1, shown as "121 -> 133". The
            // test for level 0 keeps the unsigned subtraction from wrapping.
            current = ParamValue(init, inc, level > 0 ? level - 1 : 0);
            next = ParamValue(init, inc, level);
            // With both values equal the two sliders coincide, and the text below shows a single
            // number.
            if (atMax) current = next;
        } else {
            // With init 100, inc 0.1 and a maximum level of 5 this reads "100 -> 146", four steps
            // of growth.
            current = init;
            next = ParamValue(init, inc, maxLv > 0 ? maxLv - 1 : 0);
        }
        // The first row's sliders show only the part above 200, doubled: 230 becomes (230 - 200) *
        // 2 = 60. The text keeps the real 230.
        const float shift = i == 0 ? 200.0f : 0.0f;
        const float scale = i == 0 ? 2.0f : 1.0f;
        if (engine::Slider* top = row.mSlider_1.Get()) top->SetValue((current - shift) * scale);
        if (engine::Slider* bottom = row.mSlider_0.Get()) bottom->SetValue((next - shift) * scale);
        const std::string name = TextOf(ROW_NAMES[i]);
        if (engine::Text* line = row.mText.Get()) {
            line->SetText(atMax ? name + " " + std::to_string(Trunc(next))
                                : name + " " + std::to_string(Trunc(current)) + " -> " + std::to_string(Trunc(next)));
            if (auto* tween = ::PlayTween::GetPlayTween(line->gameObject(), "ShowAnim")) tween->Play(true);
        }
        if (row.mAttr) {
            uint32_t cur = Trunc(current), nxt = Trunc(next);
            // Rows after the first read their balloon numbers back from the sliders, so this must
            // follow SetValue. The first row cannot, because its sliders hold the shifted and
            // doubled value.
            if (i > 0) {
                cur = row.mSlider_1.Get() ? Trunc(row.mSlider_1->Value()) : 0;
                nxt = row.mSlider_0.Get() ? Trunc(row.mSlider_0->Value()) : 0;
            }
            std::string balloonName = TextOf(ROW_NAMES[i]);
            // Changes the name in the balloon only; the row's own text was already set above.
            if (i == 2 && balloonName == "AC") balloonName = "Acceleration";
            // The last argument compares whole numbers, so 12.3 and 12.8 both count as 12 and do
            // not differ.
            row.mAttr->SetDescBar(false, balloonName,
                                  TextSystem::instance().pGameText().GetData(ROW_DESCS[i], KivoUtility::FormatArg(cur)),
                                  cur, nxt, cur != nxt);
        }
        // The price the logic charges for the next step, in its own currency.
        const auto price = LogicGunChoose::GetUpLevelPrice(cfg, record ? level : 1);
        // When the logic gives no price, the text falls back to the first coin cost and the icon
        // below to the coin, so the two still match. An unowned gun is priced as if at level 1.
        if (engine::Text* cost = row.mUpLvCost.Get())
            cost->SetText(std::to_string(price ? price->mCount : cfg.mUpLevel_Coin_Init));
        if (engine::Image* icon = row.mUpLvCostIcon.Get())
            CostUI::SetCostIcon(icon, price && price->mPayType == EPayType::Diamond ? ECostType::Diamond : ECostType::Coin, 0);
        if (record) {
            // One row below its maximum is enough to keep the upgrade-all button usable after the
            // loop.
            anyBelowMax = anyBelowMax || !atMax;
            SetButton(row.mUpLv.Get(), !atMax, !atMax, false);
            SetShown(row.mLvMax.Get(), atMax);
        } else {
            SetShown(row.mLvMax.Get(), false);
            // Stays visible but grey and disabled, and UIPointerClick ignores it in that state.
            SetButton(row.mUpLv.Get(), true, false, true);
        }
    }
    // Unowned: visible but grey. Owned with a row left to raise: enabled. Owned with every row at
    // maximum: hidden.
    if (!record) SetButton(mUpLv_AllMax.Get(), true, false, true);
    else if (anyBelowMax) SetButton(mUpLv_AllMax.Get(), true, true, false);
    else SetButton(mUpLv_AllMax.Get(), false, false, true);
}

// Stops a running effect before starting another, so quick upgrades restart it rather than stack
// several on the turntable.
void UIPGunChoose::CreateRoundModelEffect() {
    if (mRoundModelEffect) mRoundModelEffect->Destroy();
    mRoundModelEffect = std::make_unique<UIEffectPlayer>(EFFECT_SECONDS, UPGRADE_EFFECT);
    mRoundModelEffect->BeginPlay(LogicMainMenu::instance().pRotaBase());
}

void UIPGunChoose::UpdateRoundModelEffect(float deltaTime) {
    if (!mRoundModelEffect) return;
    mRoundModelEffect->Update(deltaTime);
    // Dropping the finished player makes later ticks return at the first check.
    if (mRoundModelEffect->IsFinish()) mRoundModelEffect.reset();
}

// Both buttons buy through BuyGun with just the id. The flag changes only what follows: an
// exchange redraws the whole panel with its model, while a purchase redraws the rows and confirms
// the guide's step.
void UIPGunChoose::BuyOrExchange(bool exchange) {
    if (!mCurSelectGun || !mCurSelectGun->pData) return;
    const uint32_t id = mCurSelectGun->pData->mItemId;
    LogicGunChoose& logic = LogicGunChoose::instance();
    if (logic.BuyGun(id)) {
        // Runs after BuyGun because the bar is chosen by ownership; this is where the buy button
        // gives way to select.
        UpdateGunSelectBtn();
        if (exchange) RefreshUI_Info();
        else RefreshGunLvParam();
        CreateRoundModelEffect();
        RefreshPower();
        UISystem::pFloatTips().Show_GT("Buy.Item.Succeed.NoName");
        LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::GunCnt, logic.GetGunCnt(), true);
        LogicActivities::instance().CheckAndFinishActivity(EActivityType::UnlockGun, id, true);
        if (!exchange) NewbieGuideMgr::NewbieGuideClickConfirm = true;
    }
    // Stands outside the success branch, so the lock follows ownership and not the result of this
    // call.
    if (PlayerArchiveMgr::instance().IsOwnItem(id)) mCurSelectGun->SetLock(false);
}

void UIPGunChoose::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Controls missing from the asset have null handles, so a null click has to stop here or it
    // would match one of them below.
    if (!clicked) return;
    LogicGunChoose& logic = LogicGunChoose::instance();
    // Folds "no cell selected" and "cell without an item" into one null, which the branches below
    // test.
    const ItemInfoPtr viewed = mCurSelectGun ? mCurSelectGun->pData : nullptr;
    if (clicked == mBtnReturn.Get()) {
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        LogicMainMenu::instance().Return();
        return;
    }
    for (size_t i = 0; i < mStateButtons.size(); ++i) {
        if (clicked != mStateButtons[i].Get()) continue;
        const auto state = static_cast<uint8_t>(i % 3);
        // Pressing the form already shown does not load the model again.
        if (state != mShowCarState) {
            mShowCarState = state;
            RefreshCurGunModel();
        }
        return;
    }
    if (mBuy && clicked == mBuy->gameObject()) {
        BuyOrExchange(false);
    } else if (clicked == mEquip.Get()) {
    } else if (clicked == mSelect.Get()) {
        // On success the frame moves with its animation, and the bar changes from select to
        // equipped.
        if (viewed && logic.ChangeEquipGun(viewed->mItemId)) {
            RefreshEquipFrames(true);
            UpdateGunSelectBtn();
            RefreshGunLvParam();
            CreateRoundModelEffect();
            NewbieGuideMgr::NewbieGuideClickConfirm = true;
        }
    } else if (clicked == mLook.Get()) {
        if (!viewed || !viewed->gunCfg || viewed->gunCfg->mGetType != EItemGetType::SignIn) return;
        // Catches up the lock if the gun has become owned since the cell was filled, before the
        // sign-in page opens.
        if (PlayerArchiveMgr::instance().IsOwnItem(viewed->mItemId)) mCurSelectGun->SetLock(false);
        MenuPageServices::Current().Open("UIPSignIn");
    } else if (mExchange && clicked == mExchange->gameObject()) {
        BuyOrExchange(true);
    } else if (clicked == mUpLv_AllMax.Get()) {
        if (!viewed || !Interactable(clicked)) return;
        // The fee call carries no gun id, so the gun has to be stored here before it is made.
        logic.curSelectId = viewed->mItemId;
        LogicFeeSystem::instance().ResponseFee(EFeePointID::GiftLvToMax_Gun, EFeeResultCode::FeeSucc, "");
    } else {
        for (uint32_t i = 0; i < PARAM_COUNT; ++i) {
            ParamRow& row = mRows[i];
            if (clicked == row.mUpLv.Get()) {
                if (!viewed || !Interactable(clicked)) return;
                // The logic numbers the parameters from 1, so row 0 is parameter 1.
                if (logic.UpGunParamLevel(viewed->mItemId, i + 1)) {
                    RefreshGunLvParam();
                    CreateRoundModelEffect();
                    RefreshPower();
                    UISystem::pFloatTips().Show_GT("Buy.Upgrade.Succeed");
                    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::GunLvUpCnt, 1, true);
                }
                return;
            }
            if (row.mAttr && row.mAttr->pImgClick() && clicked == row.mAttr->pImgClick()->gameObject()) {
                if (!viewed) return;
                // Refreshed first so that the balloon opens with the present numbers.
                RefreshGunLvParam();
                UIAttrBarBalloons::Open(row.mAttr, Balloons());
                return;
            }
        }
    }
}

// Reached through the hook set in ConnectCalls. The id is compared because the player may be
// viewing another gun by then, and this feedback belongs to the upgraded one.
void UIPGunChoose::ToMaxSuccessRefrashUI(uint32_t id) {
    if (!mCurSelectGun || !mCurSelectGun->pData || mCurSelectGun->pData->mItemId != id) return;
    RefreshGunLvParam();
    CreateRoundModelEffect();
    RefreshPower();
    UISystem::pFloatTips().Show_GT("Buy.Upgrade.Succeed");
    // A single upgrade reports 1, but here the amount is read from LvToMax_LvCnt, so the logic
    // must have set it before calling the hook.
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::GunLvUpCnt,
                                                           LogicGunChoose::instance().LvToMax_LvCnt, true);
}
