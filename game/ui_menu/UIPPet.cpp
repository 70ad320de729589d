/*
 * Runs the pet page: a start panel, a summon panel with a free or coin pull and a diamond pull,
 * and a list panel that shows one selected pet with its stats, bottom bar and model. OnCreateChild
 * binds the controls by path and sends their clicks to UIPointerClick, which leaves the rules to
 * LogicPet and the archive and then refreshes what changed. The shared state is mCurSelectPet:
 * SelectedPet turns it into the item the detail refreshes read, so they do nothing until a cell is
 * selected. The panel number kept in LogicPet (0 start, 1 summon, 2 list) tells Return what to
 * hide. List cells, model and effect are built on demand and released in OnHide.
 */
#include "ui_menu/UIPPet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CharacterCfg.h"
#include "data/config/PetCfg.h"
#include "engine/resources/Instantiate.h"
#include "foundation/TimeHelper.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicPet.h"
#include "meta/MetaHooks.h"
#include "meta/MetaTips.h"
#include "app/GameConfig.h"
#include "app/MainObj.h"
#include "ui/EventClickListener.h"
#include "ui/PlayTween.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/UIAttrBarForDirver.h"
#include "ui_menu/UIPGetPet.h"
#include "ui_menu/UIPMainTop.h"
#include "ui_menu/UIPetButton.h"
#include "ui_shop/UIBuyButton.h"
#include "ui_shop/UIEffectPlayer.h"

KIVO_REGISTER_PAGE(UIPPet);

namespace {

constexpr float SCROLL_SELECT_TIME = 0.3f;
constexpr const char* SHOW_ANIM = "ShowAnim";
/// The pets whose skill value reads as a percentage; the others' in seconds.
constexpr uint32_t PERCENT_PETS[] = {40001, 40002, 40004, 40005, 40006};

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }

// These setters ignore a null control, so callers can hand over a handle's Get() unchecked and an
// unresolved control drops out without stopping the rest of a refresh.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the object the component sits on, not the component, so hiding a button or text also
// hides whatever else lives on that object.
void SetShown(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

void SetSlider(engine::Slider* slider, double value) {
    if (slider) slider->SetValue(static_cast<float>(value));
}

/// A double in plain decimal without trailing zeros.
std::string Plain(double value) {
    char buffer[64];
    // Fifteen significant digits hide binary noise: 0.29 * 100 is 28.999999999999996 as a double,
    // yet prints as 29.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

/// A single-precision value as it reads in its own precision.
std::string PlainF(float value) {
    char buffer[64];
    // Seven digits are what a float carries. 0.1f widened to double is 0.100000001490116, which
    // %.15g would show in full, while this prints 0.1.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

/// init x (1 + inc)^n: 1 + inc summed in single precision, the power and product in double.
double Grow(float init, float inc, uint32_t n) {
    // Rounding the sum to float is part of the result: an inc of 0.1 gives a base of about
    // 1.10000002. A sum in double would shift the products slightly, which matters near whole
    // numbers because RefreshSliderList truncates them.
    const float onePlus = 1.0f + inc;
    return static_cast<double>(init) * std::pow(static_cast<double>(onePlus), static_cast<double>(n));
}

/// The same, the product taken to single precision.
float GrowF(float init, float inc, uint32_t n) { return static_cast<float>(Grow(init, inc, n)); }

bool IsPercentPet(uint32_t petId) {
    for (uint32_t id : PERCENT_PETS)
        if (id == petId) return true;
    return false;
}

/// The owned record's level, 0 for a pet not owned.
uint32_t OwnedLevel(uint32_t petId) {
    // The stat displays take 0 to mean not owned and use level - 1 as the exponent, so the level
    // of an owned pet has to start at 1.
    auto record = Archive().GetItemArchiveInfo(petId);
    return record ? record->mCharacterLevel : 0;
}

// Returns 0 when no pet is equipped and also when there is no player archive, so callers treat the
// two alike.
uint32_t EquippedPet() {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    return info ? info->pCurPetId() : 0;
}

// The handler keeps a plain pointer to the page, so the page must outlive the objects that listen
// here. Assigning it replaces a handler set earlier on the same object.
void ListenClicks(engine::GameObject* go, UIPPet* page) {
    if (auto* listener = EventClickListener::Get(go))
        listener->onPointerClick = [page](engine::PointerEventData& data, engine::GameObject* clicked) {
            page->UIPointerClick(data, clicked);
        };
}

// A control that did not resolve matches no click, so the chain in UIPointerClick simply moves on
// to its next branch.
bool Is(engine::GameObject* clicked, engine::Component* control) { return control && clicked == control->gameObject(); }

}  // namespace

UIPPet::UIPPet() : ONE_HOUR_SECONDS(3600) {}
UIPPet::~UIPPet() = default;

double UIPPet::Substring_Double(double value, int32_t needLen) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    const size_t point = text.find('.');
    // Whole numbers have nothing to cut, and exponent forms are left alone because cutting
    // "1.5e-07" after two decimals would lose the exponent and change the magnitude.
    if (point == std::string::npos || text.find_first_of("eE") != std::string::npos) return value;
    if (text.size() - point - 1 <= static_cast<size_t>(needLen)) return value;
    text.resize(point + 1 + static_cast<size_t>(needLen));
    return std::strtod(text.c_str(), nullptr);
}

// The handles are bound first because the hiding and listening loops further down read them. Both
// loops skip what did not resolve.
void UIPPet::OnCreateChild() {
    // The untyped GetChildCtrl yields a RectTransform, so the object is taken from it, and a path
    // that yields null gives an empty handle.
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const char* path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto button = [this](const char* path) {
        return engine::Handle<engine::Button>(GetChildCtrl<engine::Button>(path));
    };
    auto image = [this](const char* path) { return engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(path)); };
    auto slider = [this](const char* path) {
        return engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>(path));
    };
    mBtnMyPet = object("ImgMyPet");
    mBtnMyPet_Btn = button("ImgMyPet/Btn");
    mBtnGetPet = object("ImgGetPet");
    mBtnGetPet_Btn = button("ImgGetPet/Btn");
    mImgCommonHatch = object("ImgCommonHatch");
    mTxtRemainTime = text("ImgCommonHatch/TimeText");
    mTxtCoinGet = text("ImgCommonHatch/Btn/costNum");
    mTxtFreeGet = text("ImgCommonHatch/Btn/costFree");
    mBtnCommonSummon = button("ImgCommonHatch/Btn");
    mImgSuperHatch = object("ImgSuperHatch");
    mTxtRemainCntSLv = text("ImgSuperHatch/SLvText");
    mBtnSuperSummon = button("ImgSuperHatch/Btn");
    mCtrScrollList = object("ScrollList");
    mPetScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollList/Contain"));
    mCtrBottomBar = object("Bottom_Bar");
    mCtrPetState = object("PetState");
    mCtrBottomBarMain = object("BottomBarMain");
    mPetName = text("PetState/CarNameBg/CarName");
    mPower = text("PetState/CarRankBg/Power");
    mPetRank = image("PetState/CarRankBg/Rank");
    mKillState = object("PetState/ImgKillTips");
    mTxt_Kill = text("PetState/ImgKillTips/ImgKill/TxtNum");
    mCostTips = object("PetState/Cost");
    mUpLv_KillCnt = text("PetState/Cost/TxtKillCost");
    mUpLv_CoinCnt = text("PetState/Cost/TxtCoinCost");
    mBuyBtn = button("Bottom_Bar/Btn_Buy");
    mBuy = UIBuyButton::Create(GetChildCtrl("Bottom_Bar/Btn_Buy"));
    if (mBuy) mBuy->Init();
    mBuyIcon = image("Bottom_Bar/Btn_Buy/Price/Image");
    mExchangeBtn = button("Bottom_Bar/Btn_Exchange");
    // The same object is held in two ways: mExchangeBtn serves for showing and for matching
    // clicks, while mExchange carries the price that RefreshFragment sets. Create may give null,
    // so Init is guarded.
    mExchange = UIBuyButton::Create(GetChildCtrl("Bottom_Bar/Btn_Exchange"));
    if (mExchange) mExchange->Init();
    mExchangeLittle = button("Bottom_Bar/BG_StarFragment/Btn_Exchange");
    mEquip = button("Bottom_Bar/Btn_Equiped");
    mSelect = button("Bottom_Bar/Btn_Select");
    mBtnReturn = button("Bottom_Bar/BtnReturn");
    mBtnReturnMain = button("BottomBarMain/BtnReturn");
    mDamageText = text("PetState/CarAttrList/PetAttr_Damage/tAttr_Name");
    mParamText = text("PetState/CarAttrList/PetAttr_Damage/tAttr_Param");
    mSpeedText = text("PetState/CarAttrList/PetAttr_Speed/tAttr_Name");
    mSkillText = text("PetState/CarAttrList/PetAttr_Skill/tAttr_Name");
    mDamageSlider_0 = slider("PetState/CarAttrList/PetAttr_Damage/Slider_Bottom");
    mDamageSlider_1 = slider("PetState/CarAttrList/PetAttr_Damage/Slider_Top");
    mSpeedSlider_0 = slider("PetState/CarAttrList/PetAttr_Speed/Slider_Bottom");
    mSpeedSlider_1 = slider("PetState/CarAttrList/PetAttr_Speed/Slider_Top");
    mAttrOne = UIAttrBarForDirver::Create(GetChildCtrl("PetState/CarAttrList/PetAttr_Damage"));
    mAttrTwo = UIAttrBarForDirver::Create(GetChildCtrl("PetState/CarAttrList/PetAttr_Speed"));
    mAttrThree = UIAttrBarForDirver::Create(GetChildCtrl("PetState/CarAttrList/PetAttr_Skill"));
    mUpLv_1 = button("PetState/Btn_Upgrade");
    mUpLv_ToMax = button("PetState/Btn_UpgradeMax");
    mUpLv_1_Cost = text("PetState/Btn_Upgrade/Cost/Text_Cost");
    mLvMax_1 = object("PetState/ImaLvMax");
    mCpName = text("PetState/CarAttrList/PetAttr_Skill/tAttr_Name/renWuName");
    mCpTouxiang = image("PetState/CarAttrList/PetAttr_Skill/tAttr_Name/touxiang");
    mCpBuffTxt = text("PetState/CarAttrList/PetAttr_Skill/tAttr_Name/Txt_buff");
    mTxt_StateWeiJihuo = text("PetState/CarAttrList/PetAttr_Skill/Txt_StateWeiJihuo");
    mTxt_StateJihuo = text("PetState/CarAttrList/PetAttr_Skill/Txt_StateJihuo");
    mCtrDesc = object("DescBubble");
    mDesc = text("DescBubble/Text_Desc");
    mCarAttrList = engine::Handle<engine::RectTransform>(GetChildCtrl("PetState/CarAttrList"));
    mRankBar = engine::Handle<engine::RectTransform>(GetChildCtrl("PetState/CarRankBg"));
    mImgFragment = object("Bottom_Bar/BG_StarFragment");
    mSliderFragment = slider("Bottom_Bar/BG_StarFragment/Slider");
    mTxtFragment = text("Bottom_Bar/BG_StarFragment/Slider/Txt_Progress");
    mLook = button("Bottom_Bar/Btn_Look");
    mSummon = button("Bottom_Bar/Btn_Summon");

    // Starts the page on panel 0. The two entry objects and BottomBarMain are not touched here,
    // since they make up the start panel that Return brings back.
    for (engine::GameObject* go : {mImgCommonHatch.Get(), mImgSuperHatch.Get(), mCtrScrollList.Get(), mCtrBottomBar.Get(),
                                   mCtrPetState.Get(), mKillState.Get(), mCtrDesc.Get()})
        SetShown(go, false);
    SetShown(mPetScrollList.Get(), false);

    // These buttons all report to the one UIPointerClick, so a new button needs an entry in this
    // list as well as a branch there.
    for (engine::Component* control :
         std::initializer_list<engine::Component*>{mBtnMyPet_Btn.Get(), mBtnGetPet_Btn.Get(), mBtnCommonSummon.Get(),
                                                   mBtnSuperSummon.Get(), mBuyBtn.Get(), mExchangeBtn.Get(),
                                                   mExchangeLittle.Get(), mEquip.Get(), mSelect.Get(), mBtnReturn.Get(),
                                                   mBtnReturnMain.Get(), mUpLv_1.Get(), mUpLv_ToMax.Get(), mLook.Get(),
                                                   mSummon.Get()})
        if (control) ListenClicks(control->gameObject(), this);
    ListenClicks(mKillState.Get(), this);
    for (UIAttrBarForDirver* bar : {mAttrOne, mAttrTwo, mAttrThree})
        if (bar && bar->pImgClick()) ListenClicks(bar->pImgClick()->gameObject(), this);

    // The hooks look the page up when they are called and capture nothing, so a call made while
    // the page is not registered with UISystem does nothing instead of reaching a stale pointer.
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPPetReturn = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPPet>()) page->Return();
    };
    hooks.mUIPPetGoToPetUI = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPPet>()) page->GoToPetUI();
    };
    hooks.mUIPPetToMaxSuccessRefrashUI = [](uint32_t id) {
        if (auto* page = UISystem::instance().GetUIPage<UIPPet>()) page->ToMaxSuccessRefrashUI(id);
    };
}

// Seeds the free-pull countdown from the clock: with now at 1000 and the next pull at 4600,
// mRemainTime starts at 3600. From then on OnTick runs it down by frame deltas and consults the
// clock again when it runs out.
void UIPPet::OnShow() {
    UIPageCore::OnShow();
    SetShown(mPetScrollList.Get(), false);
    const uint32_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    const uint32_t next = LogicPet::instance().FreePetNextTime(now);
    // The comparison also protects the unsigned subtraction, which would wrap to a huge wait if
    // next were already past.
    if (now < next) {
        mRemainTime = static_cast<float>(next - now);
        ifCanGetFreePet = false;
    } else {
        mRemainTime = 0.0f;
        ifCanGetFreePet = true;
    }
    RefreshRemainCnt_LvS();
}

// Drops everything built for the list panel. The cells come back when GoToPetUI next calls
// RefreshScrollList.
void UIPPet::OnHide() {
    UIPageCore::OnHide();
    ReleaseRoundModelEffect();
    ClearPetScrollRect();
    DestroyPetModel();
}

void UIPPet::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    // Runs ahead of the active check, so an effect that has started still plays out and is
    // released while the page is inactive.
    UpdateRoundModelEffect(deltaTime);
    if (!IsActiveAndEnabled()) return;
    if (ifCanGetFreePet) {
        ShowFreeLabels();
        return;
    }
    if (mRemainTime < 0.0f) return;
    mRemainTime -= deltaTime;
    if (mRemainTime < 0.0f) {
        // The summed deltas can drift from the clock, so reaching zero only prompts a question to
        // LogicPet. If the clock says it is still too early, the remainder stays at 0, the next
        // tick with a positive delta drops below zero and the question is asked again.
        mRemainTime = 0.0f;
        const uint32_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
        if (now >= LogicPet::instance().FreePetNextTime(now)) {
            ShowFreeLabels();
            ifCanGetFreePet = true;
        }
        return;
    }
    MainObj* main = MainObj::instance();
    // The main menu's language stands in when MainObj does not exist.
    const ELangType lang = main ? main->GetCurrentLang() : LogicMainMenu::instance().pLanguageType();
    SetText(mTxtRemainTime.Get(), KivoUtility::TimeHelper::GetMatchTimeStringEx(mRemainTime, static_cast<int32_t>(lang)) +
                                      MetaTips::Text("Pet.Free.S1.Text"));
    SetShown(mTxtCoinGet.Get(), true);
    SetShown(mTxtFreeGet.Get(), false);
}

// The coin price and the free label share one button, so they always swap together; the countdown
// branch of OnTick sets them the other way round.
void UIPPet::ShowFreeLabels() {
    SetText(mTxtRemainTime.Get(), MetaTips::Text("Pet.FreeNow.Text"));
    SetShown(mTxtCoinGet.Get(), false);
    SetShown(mTxtFreeGet.Get(), true);
}

void UIPPet::RefreshRemainCnt_LvS() {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    // Without a player archive the count reads as 0 and gets the same text as a countdown that has
    // run out.
    const uint32_t count = info ? info->pLvSPetRemainCnt() : 0;
    SetText(mTxtRemainCntSLv.Get(), count > 0 ? MetaTips::Text("Pet.SLv.Countdown", {count}) : MetaTips::Text("Pet.SLv.Now"));
}

// Panels.

void UIPPet::TopBarForPanels() {
    if (auto* top = UISystem::instance().GetUIPage<UIPMainTop>()) {
        SetShown(top->pBtnReturn(), false);
        SetShown(top->pImgBear(), true);
    }
}

// Opens the list panel. RefreshScrollList has to come before RefreshUI_EquipPet, which marks the
// cells it creates; the marks are set without animation because the list has only just been built.
void UIPPet::GoToPetUI() {
    for (engine::GameObject* go : {mBtnGetPet.Get(), mBtnMyPet.Get(), mImgCommonHatch.Get(), mImgSuperHatch.Get()})
        SetShown(go, false);
    for (engine::GameObject* go : {mCtrBottomBar.Get(), mCtrDesc.Get(), mCtrScrollList.Get(), mCtrPetState.Get(),
                                   mKillState.Get()})
        SetShown(go, true);
    SetShown(mPetScrollList.Get(), true);
    SetShown(mCtrBottomBarMain.Get(), false);
    LogicPet::instance().pPageState(2);
    TopBarForPanels();
    RefreshScrollList();
    RefreshUI_EquipPet(false);
    LogicPet::instance().AddGestureListener();
}

// Reached from the start panel and also from the list panel through Btn_Summon, which is why it
// hides the parts of both. The model is destroyed, while the list cells stay hidden until the next
// rebuild.
void UIPPet::GoToSummonPanel() {
    for (engine::GameObject* go : {mBtnGetPet.Get(), mBtnMyPet.Get(), mCtrBottomBar.Get(), mCtrDesc.Get(),
                                   mCtrScrollList.Get(), mCtrPetState.Get(), mKillState.Get()})
        SetShown(go, false);
    SetShown(mPetScrollList.Get(), false);
    DestroyPetModel();
    SetShown(mImgCommonHatch.Get(), true);
    SetShown(mImgSuperHatch.Get(), true);
    LogicPet::instance().pPageState(1);
}

// Goes back from either panel to the start panel and does nothing if it is already there. The
// page's own return buttons call LogicMainMenu's Return; this method is offered to other code
// through mUIPPetReturn.
void UIPPet::Return() {
    LogicPet& logic = LogicPet::instance();
    const int32_t panel = logic.pPageState();
    if (panel == 0) return;
    SetShown(mBtnGetPet.Get(), true);
    SetShown(mBtnMyPet.Get(), true);
    if (panel == 1) {
        SetShown(mImgCommonHatch.Get(), false);
        SetShown(mImgSuperHatch.Get(), false);
    } else {
        for (engine::GameObject* go : {mCtrBottomBar.Get(), mCtrDesc.Get(), mCtrScrollList.Get(), mCtrPetState.Get(),
                                       mKillState.Get()})
            SetShown(go, false);
        SetShown(mPetScrollList.Get(), false);
    }
    DestroyPetModel();
    logic.pPageState(0);
    // Done for both panels, because the summon panel can be entered from the list panel, which
    // added the listener.
    logic.RemoveGestureListener();
    SetShown(mCtrBottomBarMain.Get(), true);
}

// Clicks.

void UIPPet::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Without this check a null click would equal an unresolved mKillState in the last branch.
    if (!clicked) return;
    LogicPet& logic = LogicPet::instance();
    // Null until a cell is selected. The branches that act on a pet stop on null, while navigation
    // and summons work without one.
    const ItemInfoPtr pet = SelectedPet();
    if (Is(clicked, mBtnReturn.Get())) {
        TopBarForPanels();
        SetShown(mCtrBottomBarMain.Get(), true);
        LogicMainMenu::instance().Return();
    } else if (Is(clicked, mBtnReturnMain.Get())) {
        LogicMainMenu::instance().Return();
    } else if (Is(clicked, mBtnMyPet_Btn.Get())) {
        GoToPetUI();
    } else if (Is(clicked, mBtnGetPet_Btn.Get())) {
        GoToSummonPanel();
    } else if (Is(clicked, mBtnCommonSummon.Get())) {
        if (ifCanGetFreePet) FreeSummon();
        else PaidSummon(EPayType::Coin);
    } else if (Is(clicked, mBtnSuperSummon.Get())) {
        PaidSummon(EPayType::Diamond);
    } else if (Is(clicked, mExchangeBtn.Get()) || Is(clicked, mExchangeLittle.Get())) {
        if (!pet) return;
        if (logic.ExchangePet(pet->mItemId)) {
            // The exchange can turn a locked pet into an owned one, so the bottom bar, level,
            // stats and costs all need a fresh look at the archive.
            UpdatePetSelectBtn();
            RefreshUI_Info();
            CreateRoundModelEffect();
            MetaTips::Show("Buy.Item.Succeed.NoName");
        }
        // Runs whether or not the exchange went through; for a pet already owned, a refused
        // exchange just writes the same line again.
        if (Archive().GetItemArchiveInfo(pet->mItemId)) RefreshCellLine(mCurSelectPet);
    } else if (Is(clicked, mSelect.Get())) {
        if (!pet || !logic.ChangeEquipPet(pet->mItemId)) return;
        // The refreshes read the equipped id from the archive, so they must follow ChangeEquipPet.
        // The bottom bar then swaps Btn_Select for Btn_Equiped.
        RefreshUI_EquipPet(true);
        UpdatePetSelectBtn();
        RefreshPetLvParam();
        CreateRoundModelEffect();
    } else if (Is(clicked, mSummon.Get())) {
        GoToSummonPanel();
        TopBarForPanels();
        SetShown(mCtrBottomBarMain.Get(), true);
    } else if (Is(clicked, mEquip.Get())) {
        if (!pet) return;
        // Clicking Btn_Equiped takes the pet off. The id is cleared both in the live archive and
        // in the store, and before the refreshes, because these read it back through EquippedPet.
        Archive().pPlayerArchiveInfo()->pCurPetId(0);
        ArchiveStore::Current().SetUInt(LocalStorgeConst::CUR_PET_ID, 0);
        ArchiveStore::Current().Save();
        RefreshUI_EquipPet(true);
        UpdatePetSelectBtn();
        RefreshPetLvParam();
    } else if (Is(clicked, mUpLv_1.Get())) {
        // The click comes from a listener on the object, so the button's interactable state has to
        // be tested by hand. UpPetParamLevel stands last because it performs the upgrade, and the
        // tests before it must be able to prevent that.
        if (!pet || !mUpLv_1->IsInteractable() || !logic.UpPetParamLevel(pet->mItemId)) return;
        SetText(mTxt_Kill.Get(), std::to_string(Archive().GetMonsterSoul()));
        RefreshPetLvParam();
        CreateRoundModelEffect();
        RefreshLevelText();
        MetaTips::Show("Buy.Upgrade.Succeed");
        RefreshCellLine(mCurSelectPet);
    } else if (Is(clicked, mUpLv_ToMax.Get())) {
        if (!pet || !mUpLv_ToMax->IsInteractable()) return;
        // Only a refusal is reported here. The refresh after a success is in
        // ToMaxSuccessRefrashUI, which is reached through the hook set in OnCreateChild.
        if (!logic.UpPetParamLevel_ToMax(pet->mItemId)) MetaTips::Show("Pet.ToMax.Failed");
    } else if (mAttrOne && Is(clicked, mAttrOne->pImgClick())) {
        if (!pet) return;
        // The balloon shows text that RefreshSliderList writes through SetDescBar, so the refresh
        // comes before opening it.
        RefreshSliderList(pet);
        OpenBalloon(mAttrOne);
    } else if (mAttrTwo && Is(clicked, mAttrTwo->pImgClick())) {
        if (!pet) return;
        RefreshSliderList(pet);
        OpenBalloon(mAttrTwo);
    } else if (clicked == mKillState.Get()) {
        ItemSystem::instance().ShowItemInfoUI(MONSTER_SOUL_ITEM_ID, "");
    }
}

// Keeps at most one balloon visible: the requested bar's is shown and those of the others are
// hidden. Its show time goes back to 0 first, so clicking a bar whose balloon is already open
// starts the time over.
void UIPPet::OpenBalloon(UIAttrBarForDirver* open) {
    for (UIAttrBarForDirver* bar : {mAttrOne, mAttrTwo, mAttrThree}) {
        if (!bar || !bar->pDescBar()) continue;
        if (bar == open) {
            bar->pShowTime(0.0f);
            bar->pIsDescBarShow(true);
        }
        SetShown(bar->pDescBar(), bar == open);
    }
}

// Summons.

void UIPPet::FreeSummon() {
    const uint32_t petId = LogicPet::instance().ClaimFreePet(KivoUtility::TimeHelper::GetTotalSecondsFromOrg());
    if (petId == 0) return;
    // OnShow does not run again after a claim, so the flag and the wait are reset by hand. With
    // the flag down, the next tick of the active page brings back the countdown and the coin
    // price.
    ifCanGetFreePet = false;
    mRemainTime = static_cast<float>(LogicPet::FREE_PET_WAIT_SECONDS);
    mBuyPetId = petId;
    UIPGetPet::AnimationGoToGetPetUI(mBuyPetId);
}

// Shared by the coin and diamond pulls. An id of 0 means no pet was obtained, and the page then
// stays as it is.
void UIPPet::PaidSummon(EPayType payType) {
    const uint32_t petId = LogicPet::instance().BuyRamdomPet(payType);
    if (petId == 0) return;
    mBuyPetId = petId;
    UIPGetPet::AnimationGoToGetPetUI(mBuyPetId);
}

// The pet list.

void UIPPet::RefreshScrollList() {
    SetText(mTxt_Kill.Get(), std::to_string(Archive().GetMonsterSoul()));
    // Cleared ahead of the early return, so with no pets or no scroll view the detail refreshes
    // find no selection and leave the page alone.
    mCurSelectPet = nullptr;
    std::vector<ItemInfoPtr> pets = ItemSystem::instance().pPetCfg().GetPetCfgList();
    engine::ScrollRect* scroll = mPetScrollList.Get();
    if (pets.empty() || !scroll) return;
    ClearPetScrollRect();
    const uint32_t equipped = EquippedPet();
    for (const ItemInfoPtr& pet : pets) {
        UIPetButton* cell = UIPetButton::Create(scroll->Content());
        if (!cell) continue;
        // Set before RefreshCellLine, which returns without drawing when a cell has no data.
        cell->pData = pet;
        mPetBtnList.push_back(cell);
        RefreshCellLine(cell);
        cell->SetActivityVisible(false);
        if (auto* listener = EventClickListener::Get(cell->gameObject()))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                DoPetBtnAction(data, clicked);
            };
        if (pet->mItemId == equipped) ViewPet(cell, true);
    }
    // With no pet equipped, the first cell is selected so that the detail area has something to
    // show; otherwise the loop has selected the equipped pet's cell as it was made.
    if (equipped == 0 && !mPetBtnList.empty()) ViewPet(mPetBtnList.front(), true);
}

// An owned pet gets its level and maximum, for instance 3 and 20 filled into the text, and a pet
// without a record gets the lock and the lock text. Has to be called again after a change of level
// or ownership, as a cell does not follow the archive by itself.
void UIPPet::RefreshCellLine(UIPetButton* cell) {
    if (!cell || !cell->pData || !cell->pData->petCfg) return;
    const ItemInfoPtr& pet = cell->pData;
    const PetCfg& cfg = *pet->petCfg;
    std::string line;
    if (auto record = Archive().GetItemArchiveInfo(pet->mItemId)) {
        cell->SetLock(false);
        line = MetaTips::Text("Pet.Cell.Level", {record->mCharacterLevel, cfg.mR_MaxLv});
    } else {
        cell->SetLock(true);
        line = MetaTips::Text("Pet.Lock.Text");
    }
    cell->SetData(LogicPet::GetPetRankPath(cfg.mRank), pet->mIconPath, line);
}

// The list and mCurSelectPet hold plain pointers to the cells, so both are cleared along with the
// destroyed objects.
void UIPPet::ClearPetScrollRect() {
    for (UIPetButton* cell : mPetBtnList) engine::GameObject::Destroy(cell->gameObject());
    mPetBtnList.clear();
    mCurSelectPet = nullptr;
}

// Searches the current cells for the clicked object instead of remembering a cell in the handler,
// so a click on something no longer in the list selects nothing.
void UIPPet::DoPetBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    for (UIPetButton* cell : mPetBtnList)
        if (cell->gameObject() == clicked) {
            ViewPet(cell, false);
            return;
        }
}

// Moves the selection to the cell and refreshes the details. The selected cell is the disabled
// one: the old cell is enabled again after its tween, the new one is disabled before its own, so
// PlayTween runs on a disabled cell both times.
void UIPPet::ViewPet(UIPetButton* cell, bool) {
    if (!cell) return;
    if (cell != mCurSelectPet) {
        if (mCurSelectPet && !mCurSelectPet->IsEnabled()) {
            mCurSelectPet->PlayTween();
            mCurSelectPet->SetEnabled(true);
        }
        cell->SetEnabled(false);
        cell->PlayTween();
        GameConfig::ScrollRectSelectObject(mPetScrollList.Get(), cell->pRectTransform(), SCROLL_SELECT_TIME);
        mCurSelectPet = cell;
    }
    // Outside the test above, so choosing the cell that is already selected still refreshes its
    // buttons and details.
    UpdatePetSelectBtn();
    RefreshUI_Info();
}

// A non-null result is guaranteed to have a petCfg, which is why callers dereference it without a
// check.
ItemInfoPtr UIPPet::SelectedPet() const {
    if (!mCurSelectPet || !mCurSelectPet->pData || !mCurSelectPet->pData->petCfg) return nullptr;
    return mCurSelectPet->pData;
}

// The bottom bar.

void UIPPet::UpdatePetSelectBtn() {
    const ItemInfoPtr pet = SelectedPet();
    if (!pet) return;
    const PetCfg& cfg = *pet->petCfg;
    auto record = Archive().GetItemArchiveInfo(pet->mItemId);
    if (record) {
        RefreshUI_BottomBar(pet->mItemId);
        for (engine::Button* b : {mExchangeBtn.Get(), mLook.Get(), mSummon.Get()}) SetShown(b, false);
        // Hidden first and shown again by RefreshFragment when the pet comes from fragments, so
        // the order of these two lines matters.
        SetShown(mImgFragment.Get(), false);
        if (cfg.mGetType == EItemGetType::GunFragment) RefreshFragment(cfg, record->mCharacterLevel, true);
        return;
    }
    // For a pet not owned, the way of getting it picks the offer: Btn_Look for sign-in pets, the
    // exchange with its fragment bar for fragment pets, and Btn_Summon for the rest.
    switch (cfg.mGetType) {
        case EItemGetType::SignIn:
            SetShown(mBuyBtn.Get(), false);
            SetShown(mLook.Get(), true);
            for (engine::Button* b : {mExchangeBtn.Get(), mSummon.Get()}) SetShown(b, false);
            SetShown(mImgFragment.Get(), false);
            break;
        case EItemGetType::GunFragment:
            RefreshFragment(cfg, 0, false);
            for (engine::Button* b : {mBuyBtn.Get(), mLook.Get(), mSummon.Get()}) SetShown(b, false);
            break;
        default:
            SetShown(mBuyBtn.Get(), false);
            SetShown(mSummon.Get(), true);
            for (engine::Button* b : {mLook.Get(), mExchangeBtn.Get()}) SetShown(b, false);
            SetShown(mImgFragment.Get(), false);
            break;
    }
    SetShown(mEquip.Get(), false);
    SetShown(mSelect.Get(), false);
}

// Shows fragments held against fragments needed: with 30 held and 50 needed, the text gets 30 and
// 50 and the slider stands at 30 of 50. The large exchange button appears just for a pet not yet
// owned; the small one appears in both cases.
void UIPPet::RefreshFragment(const PetCfg& cfg, uint32_t level, bool owned) {
    if (mExchange) mExchange->SetPrices(EPayType::GunFragment, cfg.mNeedFragment);
    const uint32_t held = Archive().GetGunFragmentCnt();
    SetText(mTxtFragment.Get(), MetaTips::Text("Common.Progress", {held, cfg.mNeedFragment}));
    if (engine::Slider* slider = mSliderFragment.Get()) {
        slider->SetMaxValue(static_cast<float>(cfg.mNeedFragment));
        slider->SetValue(static_cast<float>(held));
    }
    SetShown(mImgFragment.Get(), true);
    SetShown(mExchangeLittle.Get(), true);
    if (!owned) SetShown(mExchangeBtn.Get(), true);
    // An owned pet can go on exchanging until its maximum level: at level 19 of 20 the button
    // works, at 20 of 20 it is disabled.
    SetInteractable(mExchangeLittle.Get(), !owned || level < cfg.mR_MaxLv);
}

void UIPPet::RefreshUI_BottomBar(uint32_t petId) {
    SetShown(mBuyBtn.Get(), false);
    SetShown(mExchangeBtn.Get(), false);
    const bool equipped = petId == EquippedPet();
    SetShown(mEquip.Get(), equipped);
    SetShown(mSelect.Get(), !equipped);
}

// Goes through all the cells instead of just the new one, so the mark on the previously equipped
// pet is cleared in the same pass.
void UIPPet::RefreshUI_EquipPet(bool animation) {
    const uint32_t equipped = EquippedPet();
    for (UIPetButton* cell : mPetBtnList)
        if (cell->pData) cell->SetSelect(cell->pData->mItemId == equipped, animation);
}

// The selected pet.

void UIPPet::RefreshLevelText() {
    const ItemInfoPtr pet = SelectedPet();
    if (!pet) return;
    const uint32_t max = pet->petCfg->mR_MaxLv;
    auto record = Archive().GetItemArchiveInfo(pet->mItemId);
    // A pet that is not owned reads as level 0 of its maximum.
    SetText(mPower.Get(), MetaTips::Text("Pet.Info.Level", {record ? record->mCharacterLevel : 0u, max}));
}

// The full refresh, used for a new selection or an exchange. The upgrade paths call
// RefreshPetLvParam and RefreshLevelText instead, which leaves the model standing.
void UIPPet::RefreshUI_Info() {
    const ItemInfoPtr pet = SelectedPet();
    if (!pet) return;
    if (engine::Image* rank = mPetRank.Get()) {
        rank->SetSprite(LogicPet::GetPetRankPath(pet->petCfg->mRank));
        // The badge object may carry several tweens, so they are filtered by name before playing.
        for (::PlayTween* tween : rank->gameObject()->GetComponents<::PlayTween>())
            if (tween->pTweenName() == SHOW_ANIM) tween->Play(true);
    }
    SetText(mPetName.Get(), pet->pRealName());
    RefreshLevelText();
    SetText(mDesc.Get(), pet->pRealDesc() + "\n" + MetaTips::Text(pet->petCfg->mSkillName));
    RefreshCurPetModel();
    RefreshPetLvParam();
}

// Empties the handles after destroying the model, so a second call finds nothing to do.
void UIPPet::DestroyPetModel() {
    if (engine::GameObject* model = mPetObj.Get()) engine::GameObject::Destroy(model);
    mPetObj = {};
    mAnim = {};
}

// The old model goes first, so a missing selection or a prefab that cannot be created leaves the
// stage empty and not with the previous pet on it.
void UIPPet::RefreshCurPetModel() {
    DestroyPetModel();
    const ItemInfoPtr pet = SelectedPet();
    if (!pet) return;
    engine::GameObject* stage = engine::GameObject::Find(PET_STAGE_NAME);
    LogicPet::instance().petCenterTrans = engine::Handle<engine::Transform>(stage ? stage->transform() : nullptr);
    engine::GameObject* model = engine::Instantiate(pet->petCfg->mPrefabPath, stage, false);
    if (!model) return;
    mPetObj = engine::Handle<engine::GameObject>(model);
    // The Animation is looked up on the model's first child, not on its root; without one, mAnim
    // stays empty.
    engine::GameObject* child = model->Child(0);
    mAnim = engine::Handle<engine::Animation>(child ? child->GetComponent<engine::Animation>() : nullptr);
    if (pet->petCfg->mShowAction != LogicMainMenu::NO_ACTION)
        LogicMainMenu::pAnimator().playLoop(model, pet->petCfg->mShowAction);
}

// Decides the upgrade area by three cases. Not owned: the starting costs with both buttons visible
// but disabled. Owned below the maximum: the current price and working buttons. At the maximum:
// the buttons and costs give way to ImaLvMax.
void UIPPet::RefreshPetLvParam() {
    const ItemInfoPtr pet = SelectedPet();
    if (!pet) return;
    const PetCfg& cfg = *pet->petCfg;
    RefreshSliderList(pet);
    RefreshPetLvText(pet);
    SetText(mUpLv_1_Cost.Get(), std::to_string(cfg.mUpLevel_Coin_Init));
    auto record = Archive().GetItemArchiveInfo(pet->mItemId);
    if (!record) {
        SetShown(mCostTips.Get(), true);
        SetShown(mLvMax_1.Get(), false);
        for (engine::Button* b : {mUpLv_1.Get(), mUpLv_ToMax.Get()}) {
            SetShown(b, true);
            SetInteractable(b, false);
        }
        return;
    }
    const uint32_t level = record->mCharacterLevel;
    SetText(mUpLv_1_Cost.Get(), std::to_string(LogicPet::CoinPrice(cfg, level)));
    const bool below = level < cfg.mR_MaxLv;
    for (engine::Button* b : {mUpLv_1.Get(), mUpLv_ToMax.Get()}) {
        SetShown(b, below);
        SetInteractable(b, below);
    }
    SetShown(mCostTips.Get(), below);
    SetShown(mLvMax_1.Get(), !below);
}

// Feeds two stacked sliders per stat, the top one with the current level and the bottom one with
// the next, so the part sticking out is the gain. Level L is worth init * (1 + inc)^(L - 1): with
// init 100, inc 0.1 and level 3 the top is 121 and the bottom 133, cut from 133.1.
void UIPPet::RefreshSliderList(const ItemInfoPtr& item) {
    if (!item || !item->petCfg) return;
    const PetCfg& cfg = *item->petCfg;
    const bool freeze = cfg.mSkillName == FREEZE_SKILL_KEY;
    const uint32_t owned = OwnedLevel(item->mItemId);
    const uint32_t max = cfg.mR_MaxLv;
    auto damage = [&](uint32_t n) {
        const double v = Grow(cfg.mDamageParam_Init, cfg.mDamageParam_Inc, n);
        // The freeze skill keeps its fraction, which whole-number truncation would lose; other
        // damage values are cut to whole numbers.
        return freeze ? v : std::trunc(v);
    };
    auto speed = [&](uint32_t n) { return std::trunc(Grow(cfg.mSpeedParam_Init, cfg.mSpeedParam_Inc, n)); };
    double damageBottom, damageTop, speedBottom, speedTop;
    if (owned > 0) {
        damageBottom = damage(owned);
        damageTop = damage(owned - 1);
        speedBottom = speed(owned);
        speedTop = speed(owned - 1);
    } else {
        // A pet not owned previews its whole range, from the first level on top to the last below:
        // a maximum of 20 uses exponent 19. The test on max keeps the unsigned subtraction from
        // wrapping when it is 0.
        damageBottom = damage(max > 0 ? max - 1 : 0);
        damageTop = cfg.mDamageParam_Init;
        speedBottom = speed(max > 0 ? max - 1 : 0);
        speedTop = cfg.mSpeedParam_Init;
    }
    // Taken before the freeze scaling, so the description can quote the real figures while the
    // sliders use enlarged ones.
    const double keptNext = Substring_Double(damageBottom, 2);
    const double keptCur = Substring_Double(damageTop, 2);
    // At the maximum there is no gain to show, so the bottom sliders are drawn level with the top
    // ones.
    if (owned > 0 && owned >= max) {
        damageBottom = damageTop;
        speedBottom = speedTop;
    }
    if (freeze) {
        damageBottom *= FREEZE_BAR_SCALE;
        damageTop *= FREEZE_BAR_SCALE;
    }
    mDamageBottomValue = damageBottom;
    mDamageTopValue = damageTop;
    SetSlider(mDamageSlider_0.Get(), damageBottom);
    SetSlider(mDamageSlider_1.Get(), damageTop);
    SetSlider(mSpeedSlider_0.Get(), speedBottom);
    SetSlider(mSpeedSlider_1.Get(), speedTop);

    // Each pet has its own text key, for example "ChoosePet.40001.Damage.Desc" for 40001.
    const std::string descKey = "ChoosePet." + std::to_string(item->mItemId) + ".Damage.Desc";
    if (mAttrOne) {
        if (freeze) {
            mAttrOne->SetDescBar(false, MetaTips::Text("Pet.BingDong"), MetaTips::Text(descKey, {keptCur}), keptCur,
                                 keptNext, true);
        } else {
            // Still needed here, because for a pet not owned damageTop is the configured start
            // value and may have a fraction: 12.5 shows as 12.
            const double top = std::trunc(damageTop);
            mAttrOne->SetDescBar(false, MetaTips::Text(cfg.mSkillName),
                                 MetaTips::Text(descKey, {static_cast<long long>(top)}), top, std::trunc(damageBottom),
                                 true);
        }
    }
    if (mAttrTwo)
        mAttrTwo->SetDescBar(false, MetaTips::Text("Pet.Speed"),
                             MetaTips::Text("ChoosePet.Speed.Desc", {static_cast<long long>(speedTop)}), speedTop,
                             speedBottom, true);
}

void UIPPet::RefreshPetLvText(const ItemInfoPtr& item) {
    if (!item || !item->petCfg) return;
    const PetCfg& cfg = *item->petCfg;
    const bool percent = IsPercentPet(item->mItemId);
    const uint32_t owned = OwnedLevel(item->mItemId);
    const uint32_t max = cfg.mR_MaxLv;
    auto skill = [&](uint32_t n) {
        return Substring_Double(GrowF(cfg.mR_SkillParam_Init, cfg.mR_SkillParam_Inc, n), 2);
    };
    // These speed figures come from the mR_SpeedParam fields, not from the mSpeedParam ones behind
    // the speed bar, and are printed without truncation.
    auto sp = [&](uint32_t n) { return PlainF(GrowF(cfg.mR_SpeedParam_Init, cfg.mR_SpeedParam_Inc, n)); };
    auto value = [&](double v) { return percent ? Plain(v * 100.0) + "%" : Plain(v); };
    auto step = [&](double cur, double next) {
        return percent ? Plain(cur * 100.0) + "% -> " + Plain(next * 100.0) + "%"
                       : MetaTips::Text("Pet.Seconds", {Plain(cur)}) + " -> " + MetaTips::Text("Pet.Seconds", {Plain(next)});
    };
    double cur, next;
    std::string line, speedLine;
    const std::string speedName = MetaTips::Text("Pet.Speed") + "  ";
    if (owned > 0) {
        cur = skill(owned - 1);
        next = skill(owned);
        // At the maximum level the next value is left out: this line becomes the maximum-level
        // text, and the speed line shows the current value alone.
        line = owned >= max ? MetaTips::Text("Pet.MaxLevel") : MetaTips::Text("Pet.NextLevel", {step(cur, next)});
        speedLine = owned >= max ? speedName + sp(owned - 1) : speedName + sp(owned - 1) + " -> " + sp(owned);
        SetText(mUpLv_KillCnt.Get(), std::to_string(LogicPet::SoulPrice(cfg, owned)));
        SetText(mUpLv_CoinCnt.Get(), std::to_string(LogicPet::CoinPrice(cfg, owned)));
    } else {
        cur = Substring_Double(cfg.mR_SkillParam_Init, 2);
        // As with the bars, a pet not owned shows the span from its first to its last level, along
        // with the starting costs.
        next = skill(max > 0 ? max - 1 : 0);
        line = step(cur, next);
        speedLine = speedName + PlainF(cfg.mR_SpeedParam_Init) + " -> " + sp(max > 0 ? max - 1 : 0);
        SetText(mUpLv_KillCnt.Get(), std::to_string(cfg.mUpLevel_Kill_Init));
        SetText(mUpLv_CoinCnt.Get(), std::to_string(cfg.mUpLevel_Coin_Init));
    }
    SetText(mDamageText.Get(), MetaTips::Text(cfg.mSkillDesc, {value(cur)}));
    SetText(mParamText.Get(), line);
    SetText(mSpeedText.Get(), speedLine);

    ItemInfoPtr partner = ItemSystem::instance().GetItemInfo(cfg.mCpId);
    if (partner) {
        SetText(mCpName.Get(), partner->pRealName());
        if (engine::Image* icon = mCpTouxiang.Get()) icon->SetSprite(partner->mIconPath);
        SetText(mCpBuffTxt.Get(), cfg.mCpBuffDesc);
        PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
        // The partner buff shows as active only while the partner is the current character;
        // without a player archive it shows as inactive.
        const bool active = info && info->pCurCharacterId() == cfg.mCpId;
        SetShown(mTxt_StateJihuo.Get(), active);
        SetShown(mTxt_StateWeiJihuo.Get(), !active);
    }
}

// Brings the page up to date after a successful upgrade to the maximum. The id is compared with
// the selection first, so a call for a pet that is not the selected one changes nothing.
void UIPPet::ToMaxSuccessRefrashUI(uint32_t id) {
    const ItemInfoPtr pet = SelectedPet();
    if (!pet || pet->mItemId != id) return;
    RefreshPetLvParam();
    CreateRoundModelEffect();
    RefreshLevelText();
    MetaTips::Show("Buy.Upgrade.Succeed");
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::PetLvUpCnt,
                                                           LogicPet::instance().LvToMax_LvCnt, true);
    RefreshCellLine(mCurSelectPet);
}

// The round-model effect.

void UIPPet::CreateRoundModelEffect() {
    // Releases an effect that is still playing, so quick upgrades in a row restart the effect
    // instead of stacking several.
    ReleaseRoundModelEffect();
    mRoundModelEffect = std::make_unique<UIEffectPlayer>(ROUND_MODEL_EFFECT_TIME, ROUND_MODEL_EFFECT_PATH);
    mRoundModelEffect->BeginPlay(LogicMainMenu::instance().pRotaBase());
}

// Used to cut an effect short, so it is told to Destroy before the pointer is dropped. One that
// has finished by itself is simply dropped in UpdateRoundModelEffect.
void UIPPet::ReleaseRoundModelEffect() {
    if (mRoundModelEffect) mRoundModelEffect->Destroy();
    mRoundModelEffect.reset();
}

void UIPPet::UpdateRoundModelEffect(float deltaTime) {
    if (!mRoundModelEffect) return;
    mRoundModelEffect->Update(deltaTime);
    if (mRoundModelEffect->IsFinish()) mRoundModelEffect.reset();
}
