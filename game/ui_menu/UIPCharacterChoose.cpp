/*
 * Drives the character screen: a list of cells built from the item registry, a model of the viewed
 * character, and panels for price, level and three skill rows. A picked cell goes through
 * ViewCharacter, which sets mCurSelectCharacterBtn; the button, model and info refreshes all read
 * that pointer and return early without it. Clicks on the other controls land in UIPointerClick,
 * which asks LogicCharacterChoose to act and then refreshes only the parts that changed.
 * OnCreateChild has to come first, as it finds the controls and installs the hooks. OnHide drops
 * cells, model and effect, and the next OnShow rebuilds the list.
 */
#include "ui_menu/UIPCharacterChoose.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "app/GameConfig.h"
#include "app/MainObj.h"
#include "app/audio/ObjSound.h"
#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CharacterCfg.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Selectable.h"
#include "foundation/RandomHelper.h"
#include "foundation/TextSystem.h"
#include "meta/EFeePointID.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicActivities.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicFeeSystem.h"
#include "meta/MetaHooks.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/UIAttrBarBalloons.h"
#include "ui_menu/UIAttrBarForDirver.h"
#include "ui_menu/UICharacterButton.h"
#include "ui_menu/UIPGunChoose.h"
#include "ui_shop/UIBuyButton.h"
#include "ui_shop/UIEffectPlayer.h"
#include "ui_shop/UIUpgradeButton.h"

KIVO_REGISTER_PAGE(UIPCharacterChoose);

namespace {

// The index is the skill's position: mAttr and the value, name and description arrays in
// RefreshUI_DirverAttr use the same one, so reordering these paths would put a skill on the wrong
// row.
constexpr const char* ROW_PATHS[UIPCharacterChoose::ROW_COUNT] = {"DirverState/DirverAttrList/DirverAttr_One",
                                                                  "DirverState/DirverAttrList/DirverAttr_Two",
                                                                  "DirverState/DirverAttrList/DirverAttr_Three"};

/// The third skill's slider maximum and increment form by its name key; other keys change neither.
struct ThirdSkill {
    // Given in the unit of the raw skill value, before any scaling for the label: 0.15 is a full
    // bar for a value that SetIncrement receives as 15.
    double mMax;
    // 1 passes the values times 100 to SetIncrement with form 1; 2 passes them unscaled with form
    // 2.
    uint8_t mFlag;
};
// Built on the first call. The keys are views of string literals, which live as long as the
// program; a key viewing a temporary string would dangle.
const std::map<std::string_view, ThirdSkill>& ThirdSkills() {
    static const std::map<std::string_view, ThirdSkill> skills = {
        {"Character.Skill.JianSu", {120, 1}},     {"Character.Skill.ShanBi", {0.15, 1}},
        {"Character.Skill.CoinAdd", {1.2, 1}},    {"Character.Skill.YinShenAdd", {4.5, 2}},
        {"Character.Skill.HuDunAdd", {4, 2}},     {"Character.Skill.MaFengWoAdd", {2, 2}},
        {"Character.Skill.No2Add", {2.8, 2}}};
    return skills;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component. A null part is
// skipped, so callers can pass controls that were not found.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

std::string TextOf(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

std::string TextOf(std::string_view key, const std::string& arg) {
    return TextSystem::instance().pGameText().GetData(key, KivoUtility::FormatArg(arg));
}

engine::Selectable* Control(engine::GameObject* go) { return go ? go->GetComponent<engine::Selectable>() : nullptr; }

// A missing object or a missing Selectable counts as not interactable, so a click handler that
// asks here ignores such a control.
bool Interactable(engine::GameObject* go) {
    engine::Selectable* control = Control(go);
    return control && control->IsInteractable();
}

// Sets all three states on each call, because the same button serves owned and unowned characters
// in turn and must not keep a state from the previous one.
void SetButton(engine::GameObject* go, bool shown, bool enabled, bool grey) {
    if (!go) return;
    go->SetActive(shown);
    if (engine::Selectable* control = Control(go)) control->SetInteractable(enabled);
    if (auto* image = go->GetComponent<engine::Image>())
        image->SetMaterial(grey ? GameConfig::MATERIAL_UI_GRAY()->ShaderName() : std::string());
}

PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

// The hooks look the page up when they are called instead of capturing it, so they hold no pointer
// to a page that may be gone by then. Running this again just replaces them.
void ConnectCalls() {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPCharacterChooseRefreshUI = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPCharacterChoose>()) page->RefreshUI();
    };
    hooks.mUIPCharacterChooseToMaxSuccessRefrashUI = [](uint32_t id) {
        if (auto* page = UISystem::instance().GetUIPage<UIPCharacterChoose>()) page->ToMaxSuccessRefrashUI(id);
    };
}

}  // namespace

UIPCharacterChoose::UIPCharacterChoose() = default;
UIPCharacterChoose::~UIPCharacterChoose() = default;

// Cuts in the decimal text rather than by scaling and truncating, because scaling brings in binary
// error: 1.15 * 100 is 114.99999999999999 as a double and would truncate to 114.
double UIPCharacterChoose::Substring_Double(double fValue, int32_t needLen) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", fValue);
    const std::string_view digits(text);
    const size_t point = digits.find('.');
    // Without a point there are no decimals to cut. A negative needLen must leave here too, as the
    // casts to size_t below would turn it into a huge number.
    if (point == std::string_view::npos || needLen < 0) return fValue;
    // For 0.15 and needLen 3 this is 4 - 1 - 1 = 2 decimals, so the value comes back untouched,
    // without a round trip through text.
    if (digits.size() - point - 1 <= static_cast<size_t>(needLen)) return fValue;
    // For 1.23456 and needLen 3 the point is at 1, so the first 1 + 1 + 3 = 5 characters remain:
    // 1.234, where rounding would have given 1.235.
    const std::string cut(digits.substr(0, point + 1 + static_cast<size_t>(needLen)));
    return std::strtod(cut.c_str(), nullptr);
}

void UIPCharacterChoose::OnCreateChild() {
    auto object = [this](const std::string& path) {
        // A path that finds nothing gives an empty handle, and the code that uses these handles
        // later checks them before touching the object.
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    // All fixed controls share one handler; UIPointerClick tells them apart by comparing the
    // clicked object. The list cells get their own handler in RefreshScrollList.
    auto listen = [this](engine::GameObject* go) {
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    };
    mCharacterScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("DirverList/DirverScrollList"));
    mDesc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DescBubble/Text_Desc"));
    mBtnReturn = object("BottomBar/BtnReturn");
    mSelect = object("BottomBar/Btn_Select");
    mEquip = object("BottomBar/Btn_Equiped");
    mBtnGift = object("BottomBar/BtnGift");
    mBuyIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("BottomBar/Btn_Buy/Price/Image"));
    mDirverName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DirverState/CharacterNameBg/CharacterName"));
    mDirverLevel = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DirverState/CharacterRankBg/Level"));
    mRankIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("DirverState/CharacterRankBg/Rank"));
    mUpLv_AllMax = object("DirverState/UpgradeAndMax/Btn_UpgradeMax");
    mImgMax = object("DirverState/Img_Max");
    for (uint32_t i = 0; i < ROW_COUNT; ++i) mAttr[i] = UIAttrBarForDirver::Create(GetChildCtrl(ROW_PATHS[i]));
    mDirverAttrList = engine::Handle<engine::RectTransform>(GetChildCtrl("DirverState/DirverAttrList"));

    if (engine::RectTransform* node = GetChildCtrl("DirverState/UpgradeAndMax/Btn_Upgrade")) {
        mUpgrade = UIUpgradeButton::Create(node);
        if (mUpgrade) {
            mUpgrade->Init();
            mUpgrade->SetText(TextOf("Common.Upgrade"));
            listen(node->gameObject());
        }
    }
    if (engine::RectTransform* node = GetChildCtrl("BottomBar/Btn_Buy")) {
        mBuy = UIBuyButton::Create(node);
        if (mBuy) {
            mBuy->Init();
            listen(node->gameObject());
        }
    }
    for (engine::GameObject* go : {mUpLv_AllMax.Get(), mEquip.Get(), mSelect.Get(), mBtnReturn.Get()})
        if (go) listen(go);
    // The listener sits on the row's click image, not on the row, and UIPointerClick compares
    // against that same image. Changing one means changing the other.
    for (UIAttrBarForDirver* row : mAttr)
        if (row && row->pImgClick()) listen(row->pImgClick()->gameObject());
    // Hidden once at creation; no other method of the page touches the gift button again.
    SetShown(mBtnGift.Get(), false);
    ConnectCalls();
}

void UIPCharacterChoose::OnShow() {
    UIPageCore::OnShow();
    // The list comes before the marks, since RefreshEquipMarks walks the cells that this call
    // creates.
    RefreshScrollList();
    RefreshEquipMarks(false);
    ShowTeachOnce();
}

// Shows the teaching card at most once, and not while the record still says the player is in the
// first game.
void UIPCharacterChoose::ShowTeachOnce() {
    PlayerArchiveInfo* info = Info();
    if (!info || info->pIsFirstInGame() || info->pIsCharacterTeach()) return;
    if (UIPageCore* teach = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPCharacterTeach"))
        teach->AnimationShow();
    // Set in the live record as well as in the store: the first stops a second card during this
    // run, the second keeps the fact beyond it.
    info->pIsCharacterTeach(true);
    ArchiveStore::Current().SetBoolean(LocalStorgeConst::IS_CHARACTER_TEACH, true);
    ArchiveStore::Current().Save();
}

void UIPCharacterChoose::OnHide() {
    UIPageCore::OnHide();
    if (mRoundModelEffect_Upgrade) mRoundModelEffect_Upgrade->Destroy();
    mRoundModelEffect_Upgrade.reset();
    DestroyCells();
    // The pointer refers to one of the cells just destroyed, so it has to go with them.
    mCurSelectCharacterBtn = nullptr;
    // The model hangs under LogicMainMenu's base, not under this page, so hiding the page would
    // leave it standing there.
    if (engine::GameObject* model = mCharaObj.Get()) engine::GameObject::Destroy(model);
    mCharaObj = {};
}

void UIPCharacterChoose::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    if (gameObject()->ActiveInHierarchy() && mCharaObj.Get()) {
        // Counts down from IDLE_SECONDS and plays a varied idle clip once it drops below zero.
        // RefreshCurModel also restarts it, so a newly shown model gets its full six seconds
        // first.
        mCharacterAnimationChangeTi -= deltaTime;
        if (mCharacterAnimationChangeTi < 0.0f) {
            mCharacterAnimationChangeTi = IDLE_SECONDS;
            const std::string clip = "idle" + std::to_string(KivoUtility::RandomHelper::NextInt(2, 5));
            LogicMainMenu::pAnimator().playQueue(mCharaObj.Get(), clip, "idle");
        }
    }
    UIAttrBarBalloons::Tick(Rows(), deltaTime);
    if (mRoundModelEffect_Upgrade) {
        mRoundModelEffect_Upgrade->Update(deltaTime);
        if (mRoundModelEffect_Upgrade->IsFinish()) mRoundModelEffect_Upgrade.reset();
    }
}

// Leaves mCurSelectCharacterBtn alone, although it may point at one of these cells. Each caller
// has to clear it: RefreshScrollList does so before the call and OnHide right after.
void UIPCharacterChoose::DestroyCells() {
    for (UICharacterButton* cell : mCharacterBtnList)
        if (cell) engine::GameObject::Destroy(cell->gameObject());
    mCharacterBtnList.clear();
}

void UIPCharacterChoose::RefreshUI() {
    RefreshScrollList();
    RefreshEquipMarks(false);
}

// A nonzero result also means that mCurSelectCharacterBtn was set at the time of the call, which
// UIPointerClick relies on when it unlocks the cell after a purchase.
uint32_t UIPCharacterChoose::GetSelectCharacter() const {
    return mCurSelectCharacterBtn && mCurSelectCharacterBtn->pData ? mCurSelectCharacterBtn->pData->mItemId : 0;
}

// Rebuilds each cell and then views one character. The previous selection does not survive: the id
// in pFixItemId wins if it is nonzero, otherwise the equipped character is viewed.
void UIPCharacterChoose::RefreshScrollList() {
    // Must happen before the cells are destroyed, because ViewCharacter below would otherwise
    // reach into the old selected cell to re-enable it.
    mCurSelectCharacterBtn = nullptr;
    LogicMainMenu& menu = LogicMainMenu::instance();
    PlayerArchiveInfo* info = Info();
    const uint32_t target = menu.pFixItemId() != 0 ? menu.pFixItemId() : (info ? info->pCurCharacterId() : 0);
    std::vector<ItemInfoPtr> characters = ItemSystem::instance().GetItemInfoList(EItemType::Character);
    engine::ScrollRect* scroll = mCharacterScrollList.Get();
    if (scroll && scroll->Content()) {
        DestroyCells();
        for (size_t i = 0; i < characters.size(); ++i)
            if (UICharacterButton* cell = UICharacterButton::Create(scroll->Content())) mCharacterBtnList.push_back(cell);
        UICharacterButton* targetCell = nullptr;
        // Bounded by both sizes because a cell that could not be created is not in the list. With
        // 5 characters and 4 cells, the first 4 characters are paired by position and the last has
        // no cell.
        for (size_t i = 0; i < mCharacterBtnList.size() && i < characters.size(); ++i) {
            UICharacterButton* cell = mCharacterBtnList[i];
            const ItemInfoPtr& character = characters[i];
            cell->SetLock(!PlayerArchiveMgr::instance().IsOwnItem(character->mItemId));
            cell->pData = character;
            cell->SetData(UIPGunChoose::RankSpriteName(character->characterCfg ? character->characterCfg->mRank : 0),
                          character->mIconPath);
            if (auto* listener = EventClickListener::Get(cell->gameObject()))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    DoDirverBtnAction(data, clicked);
                };
            if (character->mItemId == target) targetCell = cell;
        }
        // Viewed only after the loop, when each cell has its data and lock state. If no character
        // matches the target, nothing is selected and GetSelectCharacter returns 0.
        if (targetCell) ViewCharacter(targetCell);
    }
    // The request is used up by one rebuild, even if the list was missing; otherwise each later
    // refresh would jump back to that character.
    menu.pFixItemId(0);
}

// Compares each cell with the equipped id, so the old mark is cleared in the same pass that sets
// the new one. Only a fresh equip from the select button passes anim as true.
void UIPCharacterChoose::RefreshEquipMarks(bool anim) {
    PlayerArchiveInfo* info = Info();
    const uint32_t equipped = info ? info->pCurCharacterId() : 0;
    for (UICharacterButton* cell : mCharacterBtnList) cell->SetEquip(cell->pData && cell->pData->mItemId == equipped, anim);
}

void UIPCharacterChoose::DoDirverBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    // ViewCharacter walks mCharacterBtnList but does not change it, so it can be called from
    // inside this loop. Rebuilding the list from there would invalidate the iteration.
    for (UICharacterButton* cell : mCharacterBtnList)
        if (cell->gameObject() == clicked) ViewCharacter(cell);
}

// The selected cell is marked by being non-interactable. Passing the cell already selected skips
// the switch but still refreshes the buttons, the info and the model.
void UIPCharacterChoose::ViewCharacter(UICharacterButton* cell) {
    if (cell != mCurSelectCharacterBtn) {
        // Releases the previous cell: it becomes clickable again and its tween plays, the
        // counterpart of what the new cell goes through below.
        if (mCurSelectCharacterBtn && !Interactable(mCurSelectCharacterBtn->gameObject())) {
            if (engine::Selectable* control = Control(mCurSelectCharacterBtn->gameObject())) control->SetInteractable(true);
            mCurSelectCharacterBtn->PlayTween();
        }
        // Set again only if the cell is found in the list. A null or unknown cell therefore ends
        // with no selection, and the two refreshes below do nothing.
        mCurSelectCharacterBtn = nullptr;
        for (UICharacterButton* listed : mCharacterBtnList) {
            if (listed != cell) continue;
            if (engine::Selectable* control = Control(cell->gameObject())) control->SetInteractable(false);
            cell->PlayTween();
            if (mCharacterScrollList.Get())
                GameConfig::ScrollRectSelectObject(mCharacterScrollList.Get(), cell->pRectTransform(), SCROLL_SECONDS);
            mCurSelectCharacterBtn = cell;
        }
    }
    UpdateCharacterSelectBtn();
    RefreshUI_Info();
}

// An owned character shows either the equipped or the select button, an unowned one only the buy
// button. It has to run again after a purchase or an equip, since both change the case.
void UIPCharacterChoose::UpdateCharacterSelectBtn() {
    if (!mCurSelectCharacterBtn || !mCurSelectCharacterBtn->pData || !mCurSelectCharacterBtn->pData->characterCfg) return;
    const ItemInfo& item = *mCurSelectCharacterBtn->pData;
    const CharacterCfg& cfg = *item.characterCfg;
    if (PlayerArchiveMgr::instance().IsOwnItem(item.mItemId)) {
        const bool equipped = Info() && Info()->pCurCharacterId() == item.mItemId;
        SetShown(mBuy, false);
        SetShown(mEquip.Get(), equipped);
        SetShown(mSelect.Get(), !equipped);
        return;
    }
    if (mBuy) mBuy->SetPrices(cfg.mCost_Coin, cfg.mCost_Diamond);
    // One icon serves both currencies, and any nonzero diamond cost decides it. A coin cost of
    // 5000 with a diamond cost of 0 gives the coin icon.
    if (engine::Image* icon = mBuyIcon.Get()) icon->SetSprite(cfg.mCost_Diamond != 0 ? "Icon_Diamond" : "Icon_Coin");
    SetShown(mBuy, true);
    SetShown(mEquip.Get(), false);
    SetShown(mSelect.Get(), false);
}

void UIPCharacterChoose::RefreshUI_Info() {
    if (!mCurSelectCharacterBtn || !mCurSelectCharacterBtn->pData) return;
    const ItemInfo& item = *mCurSelectCharacterBtn->pData;
    // Without a characterCfg the rank falls back to 0, and the two calls that follow return early.
    if (engine::Image* rank = mRankIcon.Get())
        rank->SetSprite(UIPGunChoose::RankSpriteName(item.characterCfg ? item.characterCfg->mRank : 0));
    RefreshCurModel();
    Refresh_CharacterInfo();
}

// Creates a new model on each call, even for the same character, and hands the old one over to the
// swap animation. Refreshes that should leave the model standing call Refresh_CharacterInfo
// instead.
void UIPCharacterChoose::RefreshCurModel() {
    if (!mCurSelectCharacterBtn || !mCurSelectCharacterBtn->pData || !mCurSelectCharacterBtn->pData->characterCfg) return;
    const CharacterCfg& cfg = *mCurSelectCharacterBtn->pData->characterCfg;
    // Taken before mCharaObj is overwritten below; after that the page has no other way to reach
    // the old model.
    engine::GameObject* old = mCharaObj.Get();
    engine::GameObject* model = engine::Instantiate(cfg.mPrefabPath);
    if (model) {
        if (engine::Transform* base = LogicMainMenu::instance().pRotaBase()) model->transform()->SetParent(base, false);
        LogicMainMenu::pAnimator().playQueue(model, "idle2", "idle");
    }
    mCharaObj = engine::Handle<engine::GameObject>(model);
    engine::Log::Info("driver screen: " + std::to_string(mCurSelectCharacterBtn->pData->mItemId) +
                      (model ? " on the turntable" : ", no model"));
    mCharacterAnimationChangeTi = IDLE_SECONDS;
    // The previous voice is stopped first so that quick browsing does not stack voices. An empty
    // sound path leaves mCharSound null.
    if (mCharSound && mCharSound->pIsPlaying()) mCharSound->Stop();
    mCharSound = cfg.mSoundPath.empty() ? nullptr : GameConfig::PlayGameSound(cfg.mSoundPath, 0.0f);
    // Either side may be null: there is no old model on the first view, and no new one if the
    // prefab failed to load. Without a MainObj there is no animation and the old model goes at
    // once.
    if (MainObj* main = MainObj::instance())
        main->HideAndShowAnim(old ? old->transform() : nullptr, model ? model->transform() : nullptr, MODEL_SWAP_SECONDS);
    else if (old)
        engine::GameObject::Destroy(old);
}

void UIPCharacterChoose::Refresh_CharacterInfo() {
    if (!mCurSelectCharacterBtn || !mCurSelectCharacterBtn->pData || !mCurSelectCharacterBtn->pData->characterCfg) return;
    const ItemInfoPtr& item = mCurSelectCharacterBtn->pData;
    const CharacterCfg& cfg = *item->characterCfg;
    if (engine::Text* name = mDirverName.Get()) name->SetText(TextOf(item->mName));
    if (engine::Text* desc = mDesc.Get()) desc->SetText(TextOf("DirverDescFormat", TextOf(item->mDesc)));
    const auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(item->mItemId);
    engine::GameObject* upgrade = mUpgrade ? mUpgrade->gameObject() : nullptr;
    // An unowned character has no record and is shown with the power value of level 1.
    uint32_t level = 1;
    if (record) {
        level = record->pCharacterLevel();
        // With a maximum of 10, level 9 keeps both upgrade buttons and hides the max image; level
        // 10 does the reverse.
        const bool below = level < cfg.mMaxLevel;
        SetButton(upgrade, below, below, false);
        SetButton(mUpLv_AllMax.Get(), below, below, false);
        SetShown(mImgMax.Get(), !below);
    } else {
        // Unowned characters keep the buttons in view, but grey and disabled. UIPointerClick
        // checks Interactable as well, so a click that still arrives has no effect.
        SetButton(upgrade, true, false, true);
        SetButton(mUpLv_AllMax.Get(), true, false, true);
        SetShown(mImgMax.Get(), false);
    }
    if (engine::Text* power = mDirverLevel.Get()) power->SetText(std::to_string(cfg.GetLevelInfo(level).mPowerValue));
    if (engine::Image* rank = mRankIcon.Get()) {
        rank->SetSprite(UIPGunChoose::RankSpriteName(cfg.mRank));
        if (auto* tween = ::PlayTween::GetPlayTween(rank->gameObject(), "ShowAnim")) tween->Play(true);
    }
    RefreshUI_DirverAttr(item);
}

// Fills the three rows with a pair of values each: what the character has now and what it can
// reach. Also called when a row is clicked, so that the balloon opens with current texts.
void UIPCharacterChoose::RefreshUI_DirverAttr(const ItemInfoPtr& item) {
    if (!item || !item->characterCfg) {
        engine::Log::Error("RefreshUI_DirverAttr Error");
        return;
    }
    const CharacterCfg& cfg = *item->characterCfg;
    const auto third = ThirdSkills().find(cfg.mSkillThreeName);
    const ThirdSkill* thirdSkill = third != ThirdSkills().end() ? &third->second : nullptr;
    if (mAttr[0]) mAttr[0]->SetSliderMaxValue(200);
    if (mAttr[1]) mAttr[1]->SetSliderMaxValue(170);
    if (mAttr[2] && thirdSkill) mAttr[2]->SetSliderMaxValue(thirdSkill->mMax);

    const auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(item->mItemId);
    // A maximum of 0 is read as 1, so the unowned case below does not ask for level 0.
    const uint32_t maxLevel = cfg.mMaxLevel == 0 ? 1 : cfg.mMaxLevel;
    const uint32_t level = record ? record->pCharacterLevel() : 0;
    const CharacterLevelInfo* current = nullptr;
    const CharacterLevelInfo* next = nullptr;
    // Owned at level 3 of 10 compares level 3 with 4; at level 10 both sides are level 10 and show
    // no gain. Unowned compares level 1 with 10, the whole range. A record with level 0 is treated
    // as unowned.
    if (record && level != 0) {
        current = &cfg.GetLevelInfo(level);
        next = level < cfg.mMaxLevel ? &cfg.GetLevelInfo(level + 1) : current;
    } else {
        current = &cfg.GetLevelInfo(1);
        next = &cfg.GetLevelInfo(maxLevel);
    }
    // Only the third skill is cut, to three decimals, as its values can be fractions such as 0.15.
    // Both sides are cut alike, so their difference stays consistent.
    const std::array<double, ROW_COUNT> now = {static_cast<double>(current->mSkillOneValue),
                                               static_cast<double>(current->mSkillTwoValue),
                                               Substring_Double(current->mSkillThreeValue, 3)};
    const std::array<double, ROW_COUNT> then = {static_cast<double>(next->mSkillOneValue),
                                                static_cast<double>(next->mSkillTwoValue),
                                                Substring_Double(next->mSkillThreeValue, 3)};

    // The price is that of the step from the current level, or from level 1 for an unowned
    // character, even though its second value shows the maximum level.
    const CharacterLevelInfo& priced = cfg.GetLevelInfo(record && level != 0 ? level : 1);
    if (mUpgrade) {
        // Diamonds take precedence if both costs are set. If both are zero the button keeps its
        // last cost.
        if (priced.mUp2Next_Diamond != 0) mUpgrade->SetCost(ECostType::Diamond, 0, priced.mUp2Next_Diamond);
        else if (priced.mUp2Next_Coin != 0) mUpgrade->SetCost(ECostType::Coin, 0, priced.mUp2Next_Coin);
    }
    const std::array<const std::string*, ROW_COUNT> names = {&cfg.mSkillOneName, &cfg.mSkillTwoName, &cfg.mSkillThreeName};
    const std::array<const std::string*, ROW_COUNT> descs = {&cfg.mSkillOneDesc, &cfg.mSkillTwoDesc, &cfg.mSkillThreeDesc};
    for (uint32_t i = 0; i < ROW_COUNT; ++i) {
        UIAttrBarForDirver* row = mAttr[i];
        if (!row) continue;
        row->SetSliderValue_Top(now[i]);
        row->SetSliderValue_Bottom(then[i]);
        if (engine::Text* name = row->pAttrName()) name->SetText(TextOf(*names[i]));
        // The sliders above got the raw numbers; only the increment is scaled. In form 1, a third
        // skill going from 0.12 to 0.15 is passed as 12 and 15.
        if (i < 2) row->SetIncrement(now[i], then[i], 0);
        else if (thirdSkill && thirdSkill->mFlag == 1) row->SetIncrement(now[i] * 100, then[i] * 100, 1);
        else if (thirdSkill) row->SetIncrement(now[i], then[i], 2);
        std::string name = TextOf(*names[i]);
        // Only the balloon gets the long word; the row's own label was set above and keeps the
        // short one.
        if (i == 1 && name == "AC") name = "Acceleration";
        // This method does not write nowParamString or nextParamString itself. It reads them from
        // the row after SetIncrement, so keep the two calls in this order.
        row->SetDescBar(name, TextOf(*descs[i], row->nowParamString), row->nowParamString, row->nextParamString);
    }
}

void UIPCharacterChoose::CreateRoundModelEffect() {
    // Only one effect exists at a time. A second success within EFFECT_SECONDS ends the running
    // one and starts afresh.
    if (mRoundModelEffect_Upgrade) mRoundModelEffect_Upgrade->Destroy();
    mRoundModelEffect_Upgrade = std::make_unique<UIEffectPlayer>(EFFECT_SECONDS, UPGRADE_EFFECT);
    mRoundModelEffect_Upgrade->BeginPlay(LogicMainMenu::instance().pRotaBase());
}

void UIPCharacterChoose::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    LogicCharacterChoose& logic = LogicCharacterChoose::instance();
    const uint32_t id = GetSelectCharacter();
    if (clicked == mBtnReturn.Get()) {
        LogicMainMenu::instance().Return();
    } else if (mBuy && clicked == mBuy->gameObject()) {
        if (id == 0) return;
        if (logic.BuyCharacter(id)) {
            // The same character stays on view, so buttons and info are refreshed but the model is
            // not built again.
            UpdateCharacterSelectBtn();
            Refresh_CharacterInfo();
            CreateRoundModelEffect();
            LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::CharaCnt, logic.GetCharacterCnt(), true);
            LogicActivities::instance().CheckAndFinishActivity(EActivityType::UnlockCharacter, id, true);
        }
        // Asks for ownership instead of using the purchase result, so the lock follows the archive
        // whatever BuyCharacter returned.
        if (PlayerArchiveMgr::instance().IsOwnItem(id)) mCurSelectCharacterBtn->SetLock(false);
    } else if (clicked == mEquip.Get()) {
    } else if (clicked == mSelect.Get()) {
        // The equipped button is matched above with an empty body, so clicking it changes nothing.
        // Here the marks and buttons change only if the switch succeeded.
        if (id != 0 && logic.ChangeEquipCharacter(id)) {
            RefreshEquipMarks(true);
            UpdateCharacterSelectBtn();
            CreateRoundModelEffect();
        }
    } else if (mUpgrade && clicked == mUpgrade->gameObject()) {
        if (id == 0 || !Interactable(clicked)) return;
        if (logic.UpCharacterParamLevel(id)) {
            Refresh_CharacterInfo();
            CreateRoundModelEffect();
            UISystem::pFloatTips().Show_GT("Buy.Upgrade.Succeed");
            // A click raises one level, hence 1; ToMaxSuccessRefrashUI reports its own count for
            // the jump to the maximum.
            LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::CharaLvUpCnt, 1, true);
        }
    } else if (clicked == mUpLv_AllMax.Get()) {
        if (id == 0 || !Interactable(clicked)) return;
        // Set before ResponseFee, which is not given the character's id. This branch refreshes
        // nothing itself; ToMaxSuccessRefrashUI, reached through the hook, does that.
        logic.curSelectId = id;
        LogicFeeSystem::instance().ResponseFee(EFeePointID::GiftLvToMax_Chara, EFeeResultCode::FeeSucc, "");
    } else {
        for (UIAttrBarForDirver* row : mAttr) {
            if (!row || !row->pImgClick() || clicked != row->pImgClick()->gameObject()) continue;
            if (id == 0) return;
            // Refreshes the row texts before the balloon opens. All rows are passed along, not
            // just the clicked one.
            RefreshUI_DirverAttr(ItemSystem::instance().GetItemInfo(id));
            UIAttrBarBalloons::Open(row, Rows());
            return;
        }
    }
}

void UIPCharacterChoose::ToMaxSuccessRefrashUI(uint32_t id) {
    // Both refreshes below work on the selection, so they make sense only if the granted id is
    // still the one on view.
    if (id == 0 || GetSelectCharacter() != id) return;
    Refresh_CharacterInfo();
    CreateRoundModelEffect();
    UISystem::pFloatTips().Show_GT("Buy.Upgrade.Succeed");
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::CharaLvUpCnt,
                                                           LogicCharacterChoose::instance().LvToMax_LvCnt, true);
}
