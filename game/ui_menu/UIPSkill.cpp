/*
 * Runs the skill screen: it lists the configured skills as cells, shows the details and prices of
 * the viewed one, and passes upgrade requests on to LogicSkill and the fee system. The viewed cell
 * drives the rest, since the info panel, the cost lines and both upgrade buttons take their skill
 * from mCurViewSkill. Levels are read from the player archive at each refresh, so a new level
 * shows only once the refresh methods run again. OnCreateChild must bind the controls before
 * OnShow can fill the list, and OnHide drops the effect and the cells before the page is deleted.
 */
#include "ui_menu/UIPSkill.h"

#include <cstdio>

#include "app/GameConfig.h"
#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/SkillCfg.h"
#include "meta/EFeePointID.h"
#include "meta/EFeeResultCode.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicSkill.h"
#include "meta/MetaHooks.h"
#include "meta/MetaTips.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/UISkillBlock.h"
#include "ui_shop/UIEffectPlayer.h"

KIVO_REGISTER_PAGE(UIPSkill);

namespace {

constexpr float SCROLL_SELECT_TIME = 0.3f;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetShown(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

/// The effect value with two fixed decimals and a percent sign.
std::string Percent(float value) {
    // The largest float prints 39 digits, so with a minus sign, point, two decimals, percent sign
    // and terminator the text needs at most 45 of the 48 bytes. 12.5 gives "12.50%".
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(value));
    return buffer;
}

// Clicks reach the page through EventClickListener and not through the Button, so the handler has
// to check for itself that the button is visible and interactable.
bool Enabled(engine::Button* button) {
    return button && button->gameObject()->ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

// Both are defaulted here and not in the header, which only forward-declares UIEffectPlayer: the
// unique_ptr needs the complete type to delete it.
UIPSkill::UIPSkill() = default;
UIPSkill::~UIPSkill() = default;

void UIPSkill::OnCreateChild() {
    // A path that finds no node gives an empty handle, which is why the methods below test Get()
    // before they use a control.
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const char* path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto button = [this](const char* path) {
        return engine::Handle<engine::Button>(GetChildCtrl<engine::Button>(path));
    };
    mCrystalTips = object("ImgCrystalYE");
    mTxtCrystal = text("ImgCrystalYE/ImgCrystal/TxtNum");
    mTxtCrystalCost = text("Info/Cost/TxtCrystalCost");
    mTxtCoinCost = text("Info/Cost/TxtCoinCost");
    mImgUpgradeMax = object("Info/LV_MAX");
    mTxtNowPower = text("Info/Bar_Effect_2/TxtNow");
    mTxtPowerName = text("Info/Bar_Effect_2/Txt");
    mBtnReturn = button("BottomBarMain/BtnReturn");
    mScrollList_SkillItem = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollList/Contain"));
    mInfo = object("Info");
    mInfo_ImgIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Info/Image_Icon"));
    mInfo_ImgUpgradeEffectPos = engine::Handle<engine::RectTransform>(GetChildCtrl("Info/ImgUpgradeEffectPos"));
    mInfo_TxtName = text("Info/Text_Name");
    mInfo_TxtLevel = text("Info/Bar_Name/Text_Level");
    // The node names count from 1: index 0 binds Info/Bar_Effect_1 and index 2 binds
    // Info/Bar_Effect_3.
    for (int32_t i = 0; i < EFFECT_COUNT; ++i)
        mInfo_EffectBar[i] = engine::Handle<engine::RectTransform>(GetChildCtrl("Info/Bar_Effect_" + std::to_string(i + 1)));
    mInfo_TxtDesc = text("Info/ScrollView_Contain/Layout/Text_Desc");
    mInfo_BtnUpgrade = button("Info/UpgradeAndMax/Btn_Upgrade");
    mUpLv_AllMax = button("Info/UpgradeAndMax/Btn_UpgradeMax");

    // One handler serves the crystal counter and the three buttons; UIPointerClick tells them
    // apart by the clicked object.
    auto onClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    for (engine::GameObject* go : {mCrystalTips.Get()})
        if (auto* listener = EventClickListener::Get(go)) listener->onPointerClick = onClick;
    for (engine::Button* btn : {mBtnReturn.Get(), mInfo_BtnUpgrade.Get(), mUpLv_AllMax.Get()})
        if (btn)
            if (auto* listener = EventClickListener::Get(btn->gameObject())) listener->onPointerClick = onClick;

    // The hook captures no page pointer and looks the page up when it is called, because the page
    // is deleted on hide while the hook stays set. If the lookup finds no page, the call does
    // nothing.
    MetaHooks::Current().mUIPSkillToMaxSuccessRefrashUI = [](uint32_t id) {
        if (auto* page = UISystem::instance().GetUIPage<UIPSkill>()) page->ToMaxSuccessRefrashUI(id);
    };
}

void UIPSkill::OnShow() {
    UIPageCore::OnShow();
    // The list has to be built first, as the next call picks its first cell.
    RefreshUI_ScrollList();
    ViewCurEquipOrFirst();
    RefreshCrystalYE();
    RefreshCostUI();
}

void UIPSkill::OnHide() {
    UIPageCore::OnHide();
    ReleaseUpgradeEffect();
    ClearSkillScrollRect();
    mCurViewSkill = nullptr;
    // Deletion is requested last, so that no member is touched after it.
    UISystem::instance().DeleteUIPage(this);
}

void UIPSkill::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    UpdateUpgradeEffect(deltaTime);
}

void UIPSkill::RefreshUI_ScrollList() {
    engine::ScrollRect* scroll = mScrollList_SkillItem.Get();
    if (!scroll) return;
    // Without this, filling the list again would append a second set of cells after the old ones.
    ClearSkillScrollRect();
    for (const ItemInfoPtr& skill : ItemSystem::instance().pSkillCfgMgr().GetSkillList()) {
        UISkillBlock* cell = UISkillBlock::Create(scroll->Content());
        // Skipping a failed cell keeps null out of mSkillBlockList, whose users dereference the
        // entries unchecked.
        if (!cell) continue;
        cell->Clear();
        cell->SetData(skill);
        RefreshUI_SkillBlock(cell, false);
        if (auto* listener = EventClickListener::Get(cell->gameObject()))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick_SkillItem(data, clicked);
            };
        mSkillBlockList.push_back(cell);
    }
}

// mCurViewSkill points at one of the destroyed cells, so it must be reset together with the list
// or it would dangle.
void UIPSkill::ClearSkillScrollRect() {
    for (UISkillBlock* cell : mSkillBlockList) engine::GameObject::Destroy(cell->gameObject());
    mSkillBlockList.clear();
    mCurViewSkill = nullptr;
}

// Takes the first cell whatever is equipped. An empty list passes null, and RefreshUI_Info then
// hides the panel.
void UIPSkill::ViewCurEquipOrFirst() { ViewSkill(mSkillBlockList.empty() ? nullptr : mSkillBlockList.front(), true); }

// The viewed cell is the one whose Button is not interactable. Moving the view enables the
// previous cell's button, disables the new one's and plays the tween on both. A null cell or the
// cell already viewed changes no selection and only refreshes the panel and the costs.
void UIPSkill::ViewSkill(UISkillBlock* cell, bool) {
    if (cell && cell != mCurViewSkill) {
        if (mCurViewSkill) {
            auto* previous = mCurViewSkill->gameObject()->GetComponent<engine::Button>();
            if (previous && !previous->Interactable()) {
                previous->SetInteractable(true);
                mCurViewSkill->PlayTween();
            }
        }
        if (auto* button = cell->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(false);
        cell->PlayTween();
        GameConfig::ScrollRectSelectObject(mScrollList_SkillItem.Get(), cell->pRectTransform(), SCROLL_SELECT_TIME);
        mCurViewSkill = cell;
    }
    RefreshUI_Info();
    RefreshCostUI();
}

void UIPSkill::RefreshUI_SkillBlock(UISkillBlock* cell, bool) {
    if (!cell) return;
    const ItemInfoPtr& item = cell->pData();
    // Locked means that the archive has no record for the skill; a cell without an item counts as
    // locked too.
    cell->SetLock(!item || !PlayerArchiveMgr::instance().GetSkillArchive(item->pItemId()));
    // The list names each skill's level as the panel does.
    cell->SetLevel(item && item->pSkillCfg() ? LevelText(*item->pSkillCfg(), LevelOf(cell)) : "");
}

// Because the fallback is 1 and not 0, a locked skill is displayed and priced as level 1.
uint32_t UIPSkill::LevelOf(const UISkillBlock* cell) {
    if (!cell || !cell->pData()) return 1;
    auto record = PlayerArchiveMgr::instance().GetSkillArchive(cell->pData()->pItemId());
    return record ? record->mLvl : 1;
}

uint32_t UIPSkill::ViewedLevel() const { return LevelOf(mCurViewSkill); }

std::string UIPSkill::LevelText(const SkillCfg& cfg, uint32_t level) {
    return MetaTips::Text("PlayerInfo.Level") + " " + std::to_string(level) + "/" + std::to_string(cfg.pMaxLvl());
}

void UIPSkill::RefreshUI_Info() {
    const ItemInfoPtr item = mCurViewSkill ? mCurViewSkill->pData() : nullptr;
    // Hiding the whole panel keeps the texts of an earlier skill from staying on screen.
    if (!item || !item->pSkillCfg()) {
        SetShown(mInfo.Get(), false);
        return;
    }
    SetShown(mInfo.Get(), true);
    const SkillCfg& cfg = *item->pSkillCfg();
    const uint32_t level = ViewedLevel();
    if (engine::Image* icon = mInfo_ImgIcon.Get()) icon->SetSprite(item->pIconPath());
    SetText(mInfo_TxtDesc.Get(), item->pRealDesc());
    SetText(mInfo_TxtName.Get(), item->pRealName());
    SetText(mInfo_TxtLevel.Get(), LevelText(cfg, level));
    SetText(mTxtPowerName.Get(), cfg.pRealParamName());
    // With a maximum of 10 and values of 12.5 at level 3 and 15 at level 4, level 3 shows "12.50%
    // -> 15.00%". At level 10 only the current value is shown, so the config is not asked for a
    // level above its maximum. A recorded level 0 starts from a plain "0".
    std::string value = level >= 1 ? Percent(cfg.GetDuraTimeOrDamage_SiWangOrYuanSu(level)) : "0";
    if (level < cfg.pMaxLvl()) value += " -> " + Percent(cfg.GetDuraTimeOrDamage_SiWangOrYuanSu(level + 1));
    SetText(mTxtNowPower.Get(), value);
}

void UIPSkill::RefreshCostUI() {
    const ItemInfoPtr item = mCurViewSkill ? mCurViewSkill->pData() : nullptr;
    // The cost controls are left as they were here; they sit under the Info node, which
    // RefreshUI_Info hides in the same case.
    if (!item || !item->pSkillCfg()) return;
    const SkillCfg& cfg = *item->pSkillCfg();
    const uint32_t level = ViewedLevel();
    // Using >= also treats a record above the maximum as finished. At 10 of 10 the maximum mark
    // replaces both buttons and the prices become "-"; at 9 of 10 the prices are those LogicSkill
    // gives for level 9.
    const bool atMax = level >= cfg.pMaxLvl();
    SetShown(mImgUpgradeMax.Get(), atMax);
    SetShown(mInfo_BtnUpgrade.Get(), !atMax);
    SetShown(mUpLv_AllMax.Get(), !atMax);
    if (engine::Button* toMax = mUpLv_AllMax.Get()) toMax->SetInteractable(!atMax);
    SetText(mTxtCoinCost.Get(), atMax ? "-" : std::to_string(LogicSkill::CoinPrice(cfg, level)));
    SetText(mTxtCrystalCost.Get(), atMax ? "-" : std::to_string(LogicSkill::CrystalPrice(cfg, level)));
}

void UIPSkill::RefreshCrystalYE() {
    SetText(mTxtCrystal.Get(), std::to_string(PlayerArchiveMgr::instance().GetCrystalCnt()));
}

void UIPSkill::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mCrystalTips.Get()) {
        ItemSystem::instance().ShowItemInfoUI(CRYSTAL_ITEM_ID, "");
    } else if (mInfo_BtnUpgrade.Get() && clicked == mInfo_BtnUpgrade->gameObject()) {
        if (Enabled(mInfo_BtnUpgrade.Get())) UpgradeSkill(mCurViewSkill);
    } else if (mUpLv_AllMax.Get() && clicked == mUpLv_AllMax->gameObject()) {
        if (!Enabled(mUpLv_AllMax.Get()) || !mCurViewSkill || !mCurViewSkill->pData()) return;
        // The fee call below carries no skill id, so the viewed skill has to be stored in
        // LogicSkill beforehand.
        LogicSkill::instance().curSelectId = mCurViewSkill->pData()->pItemId();
        LogicFeeSystem::instance().ResponseFee(EFeePointID::GiftLvToMax_Skill, EFeeResultCode::FeeSucc, "");
    } else if (mBtnReturn.Get() && clicked == mBtnReturn->gameObject()) {
        LogicMainMenu::instance().Return();
    }
}

void UIPSkill::UIPointerClick_SkillItem(engine::PointerEventData&, engine::GameObject* clicked) {
    for (UISkillBlock* cell : mSkillBlockList) {
        if (cell->gameObject() != clicked) continue;
        // A locked skill brings up the unlock hint but is still viewed afterwards.
        if (engine::Image* lock = cell->pImgLock(); lock && lock->gameObject()->ActiveSelf())
            MetaTips::Show("SkillTip.Skill2UnlockCondition");
        ViewSkill(cell, false);
        return;
    }
}

void UIPSkill::UpgradeSkill(UISkillBlock* cell) {
    if (!cell || !cell->pData()) return;
    // A refused upgrade ends here, with no effect, message, refresh or achievement progress.
    if (!LogicSkill::instance().UpgradeSkill(cell->pData())) return;
    CreateUpgradeEffect();
    MetaTips::Show("Buy.Upgrade.Succeed");
    // The archive may now hold a new level and crystal count, so the cell, panel, prices and
    // counter are each read again.
    RefreshUI_SkillBlock(cell, false);
    RefreshUI_Info();
    RefreshCostUI();
    RefreshCrystalYE();
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::SkillLvUpCnt, 1, true);
}

void UIPSkill::ToMaxSuccessRefrashUI(uint32_t id) {
    // A grant for a skill that is not viewed returns before any of the steps below.
    if (!mCurViewSkill || !mCurViewSkill->pData() || mCurViewSkill->pData()->pItemId() != id) return;
    CreateUpgradeEffect();
    RefreshUI_SkillBlock(mCurViewSkill, false);
    RefreshUI_Info();
    RefreshCostUI();
    RefreshCrystalYE();
    MetaTips::Show("Buy.Upgrade.Succeed");
    // A single upgrade reports 1 here; this path reports the count held in LogicSkill.
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::SkillLvUpCnt,
                                                           LogicSkill::instance().LvToMax_LvCnt, true);
}

void UIPSkill::CreateUpgradeEffect() {
    // Upgrading again while an effect still runs ends the old one first, so that two never
    // overlap.
    ReleaseUpgradeEffect();
    mUpgradeUIEffect = std::make_unique<UIEffectPlayer>(UPGRADE_EFFECT_TIME, UPGRADE_EFFECT_RES_PATH);
    engine::RectTransform* pos = mInfo_ImgUpgradeEffectPos.Get();
    mUpgradeUIEffect->BeginPlay(pos ? static_cast<engine::Transform*>(pos) : nullptr);
}

// Does nothing when no effect exists, so CreateUpgradeEffect and OnHide can call it
// unconditionally.
void UIPSkill::ReleaseUpgradeEffect() {
    if (mUpgradeUIEffect) mUpgradeUIEffect->Destroy();
    mUpgradeUIEffect.reset();
}

void UIPSkill::UpdateUpgradeEffect(float deltaTime) {
    if (!mUpgradeUIEffect) return;
    mUpgradeUIEffect->Update(deltaTime);
    // Once the finished player is dropped, the null test above ends the work per frame until the
    // next upgrade.
    if (mUpgradeUIEffect->IsFinish()) mUpgradeUIEffect.reset();
}
