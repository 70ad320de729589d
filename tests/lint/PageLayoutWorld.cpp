/*
 * Puts the game's menu world into a test, gives it a save and a language, and opens one page
 * filling at a time. The game keeps its state in singletons, so SetUp replaces or installs what
 * the pages lean on and then notes which children the UI root already has. UseLanguage reloads the
 * item tables that UseSave walks through, so the language is chosen before the save. Open runs a
 * filling and waits for it to settle, and Close destroys whatever is not in the noted set and
 * rebuilds the menus for the next filling.
 */
#include "PageLayoutWorld.h"

#include <algorithm>
#include <filesystem>

#include "app/AppMetaHooks.h"
#include "app/AppShopPageServices.h"
#include "app/AppSysMsgDlgServices.h"
#include "app/MainObj.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/GameStateMgr.h"
#include "app/state/SceneMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/MissionArchiveInfo.h"
#include "data/archive/SkillArchiveInfo.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "foundation/ConvertHelper.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicPet.h"
#include "meta/LogicSkill.h"
#include "meta/LogicVIP.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/ReceptionMgr.h"
#include "engine/ui/PointerEventData.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui_shop/ShopPageServices.h"

namespace {

constexpr uint32_t kLongNumber = 9'999'999;
const char* const kPageFolder = "QyxUI/Page/";
const char* const kSystemFolder = "SystemPage/";

// Looks at the disk on each call, so a template that stood in both folders would count as a system
// page.
bool IsSystemPage(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(KIVO_TEST_RESOURCE_DIR) / kSystemFolder / (name + ".xml"));
}

}  // namespace

// Only the files directly inside the two folders count, not those in subfolders. The stem drops
// the extension, so the result can be passed to FillsOf as it is.
std::vector<std::string> PageLayoutWorld::ShippedPages() {
    std::vector<std::string> names;
    for (const char* folder : {kPageFolder, kSystemFolder})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KIVO_TEST_RESOURCE_DIR) / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
    // A directory iterator promises no order; sorting makes runs on different machines visit the
    // pages alike.
    std::sort(names.begin(), names.end());
    return names;
}

void PageLayoutWorld::SetUp() {
    MetaTest::SetUp();
    LoadMenuScene();
    // Fresh objects are assigned over the singletons, because what an earlier test in the same
    // process left there would otherwise still be set.
    LogicMainMenu::instance() = LogicMainMenu();
    LogicMissionChoose::instance() = LogicMissionChoose();
    AppMetaHooks::Install();
    SysMsgDlgServices::Install(std::make_unique<AppSysMsgDlgServices>());
    ShopPageServices::Install(std::make_unique<AppShopPageServices>());
    MainObj::DefaultServices().gameStateMgrInit();
    engine::Input::Reset();
    engine::Input::Attach(runtime);
    engine::RectTransform* root = UISystem::instance().pUIRootRectTransform();
    // Taken last, once the scene and the services stand, so that Close can tell the world's own
    // nodes from what a page added. Without a UI root the set stays empty.
    for (size_t k = 0; root && k < root->gameObject()->ChildCount(); ++k) mBaseline.insert(root->gameObject()->Child(k));
}

void PageLayoutWorld::TearDown() {
    // Close comes first because it still needs the scene and the services. It also starts the game
    // states again, which is why they are terminated after it and not before.
    Close();
    GameStateMgr::instance().DoTerminate();
    SceneMgr::instance().DoTerminate();
    SysMsgDlgServices::Install(nullptr);
    ShopPageServices::Install(nullptr);
    engine::Input::Reset();
    MetaTest::TearDown();
}

void PageLayoutWorld::UseSave(Save save) {
    // One write of the store for the whole save.
    SimpleLSManager::SaveScope scope;
    PlayerArchiveMgr& archive = NewPlayer();
    // As the game's start-up: this run's check-in, so the comeback reward waits its hour.
    ReceptionMgr::instance().isAlreadyCheck = false;
    ReceptionMgr::instance().DoInitialize();
    if (save == Save::Fresh) return;
    PlayerArchiveInfo& info = Info();
    info.pIsFirstInGame(false);
    for (EItemType kind : {EItemType::Gun, EItemType::Character, EItemType::Pet})
        for (const ItemInfoPtr& item : ItemSystem::instance().GetItemInfoList(kind)) {
            auto record = archive.GetItemArchiveInfo(item->pItemId());
            // A record the new player already has is kept and only raised to its top level; a
            // missing one is created with a count of 1. An item that still has no record is
            // skipped.
            if (!record) record = archive.CreateAndAddItemArchive(item->pItemId(), 1, false);
            if (!record) continue;
            if (item->gunCfg)
                for (uint32_t* level : {&record->mLv_GunParam_1, &record->mLv_GunParam_2, &record->mLv_GunParam_3, &record->mLv_GunParam_4})
                    *level = item->gunCfg->mR_MaxLv;
            if (item->characterCfg) record->mCharacterLevel = item->characterCfg->mMaxLevel;
            // Pets keep their level in the same field as drivers, so the configuration present on
            // the item decides which maximum goes in.
            if (item->petCfg) record->mCharacterLevel = item->petCfg->mR_MaxLv;
        }
    for (const ItemInfoPtr& item : ItemSystem::instance().GetItemInfoList(EItemType::Skill)) {
        archive.UnlockOneSkill(item->pItemId());
        // The record is fetched after the unlock, so one that the unlock creates is found too.
        if (auto record = archive.GetSkillArchive(item->pItemId()); record && item->skillCfg) record->mLvl = item->skillCfg->mMaxLvl;
    }
    using A = PlayerArchiveMgr;
    for (uint32_t id : {A::COIN_ITEM_ID, A::DIAMOND_ITEM_ID, A::ENERGY_ITEM_ID, A::CRYSTAL_ITEM_ID, A::CHEST_ITEM_ID,
                        A::GUN_FRAGMENT_ITEM_ID, A::MONSTERSOUL_ITEM_ID, A::ENDLESSTICKET_ITEM_ID, A::DEFAULT_HPVIAL_ID,
                        A::HUDUN_ITEM_ID, A::DAZHAO_ITEM_ID, A::RACE_NO2_ITEM_ID, A::RACE_MAFENGWO_ITEM_ID,
                        A::RACE_YINSHEN_ITEM_ID, A::RACE_HUDUN_ITEM_ID}) {
        const uint32_t held = archive.GetItemArchiveInfo(id) ? archive.GetItemArchiveInfo(id)->pCount() : 0;
        // UpdateItem is given the difference, not the new total: with 500 held, 9,999,499 are
        // added. A count already at or above the target stays as it is.
        if (held < kLongNumber) archive.UpdateItem(id, static_cast<int32_t>(kLongNumber - held), false);
    }
    archive.UnlockAllMissionMap();
    for (const ItemInfoPtr& item : ItemSystem::instance().GetItemInfoList(EItemType::Mission))
        if (auto record = archive.GetMissionArchive(item->pItemId())) {
            record->pIsLock(0);
            record->pStarCnt(3);
        }
    archive.SaveMissionData(false);
    archive.SaveSkillData(false);
    archive.SaveItemData(false);
    LogicVIP::instance().UpgradeVipLevel_ToMax();
    // The loop variable is a pointer to a setter and hides the save parameter inside the loop, so
    // the parameter cannot be tested there.
    for (auto save : {&PlayerArchiveMgr::SaveIsGuideSignAward, &PlayerArchiveMgr::SaveIsGuideWeaponFinish,
                      &PlayerArchiveMgr::SaveIsGuideBattleFinish, &PlayerArchiveMgr::SaveIsGuideCtrlFinish,
                      &PlayerArchiveMgr::SaveIsGuideSkillAngryFinish, &PlayerArchiveMgr::SaveIsGuideSkillDefenceFinish})
        (archive.*save)(true);
    info.pIsCraftTeach(true);
    info.pIsCharacterTeach(true);
    // Such a player drives and rides with something of everything.
    info.pCurGunId(ItemSystem::instance().GetItemInfoList(EItemType::Gun).front()->pItemId());
    info.pCurPetId(ItemSystem::instance().GetItemInfoList(EItemType::Pet).front()->pItemId());
}

// Any name other than "CHS" or "ZHT" gives English, without an error. Pages are closed first
// because an open one would have been filled with the texts of the former language.
void PageLayoutWorld::UseLanguage(const std::string& lang) {
    UISystem::instance().CloseAllPage();
    const ELangType type = lang == "CHS" ? ELangType::CHS : lang == "ZHT" ? ELangType::ZHT : ELangType::ENG;
    TextSystem::instance().DoReload(type);
    // The game reads its tables after the texts of its language: names and descriptions are taken then.
    ItemSystem::instance().DoInitialize();
    LogicMainMenu::instance().mLanguageType = type;
    // Remembered here because Close replaces the main menu object and has to give the new one this
    // language again.
    mLanguage = type;
}

void PageLayoutWorld::ShowPage(const std::string& className) {
    const std::string folder = IsSystemPage(className) ? kSystemFolder : kPageFolder;
    // A page that cannot be created shows nothing and reports no failure here; the caller sees it
    // by the page being absent.
    if (UIPageCore* page = UISystem::instance().CreateAndGetUIPage(folder, className)) page->AnimationShow();
}

void PageLayoutWorld::EnterState(const std::string& state) {
    // The menus are reached from the main menu, which leaves its scenery to the next screen.
    if (state != "GSMainMenu") {
        LogicMainMenu::instance().DoInit();
        LogicMainMenu::instance().DoDestroy(state);
    }
    GameStateMgr::instance().ChangeToGameState(state);
}

void PageLayoutWorld::Settle(float seconds) {
    Run(seconds);
    // 200 frames of 0.06 seconds make the limit of 12 seconds. When it runs out while the block
    // still holds, the test goes on without a failure.
    for (int k = 0; k < 200 && UISystem::pUIBlockOP().IsBlock(); ++k) Frame(0.06f);
    // Pages deleted this frame go at its end.
    Frame();
}

void PageLayoutWorld::Tap(UIComponent* page, const std::string& path) {
    engine::RectTransform* node = page ? page->GetChildCtrl(path) : nullptr;
    auto* listener = node ? node->gameObject()->GetComponentExact<EventClickListener>() : nullptr;
    if (!listener || !listener->onPointerClick) {
        ADD_FAILURE() << "nothing to tap at " << path;
        return;
    }
    engine::PointerEventData data;
    // The handler is called directly, with default event data, so nothing checks whether another
    // control covers this one.
    listener->onPointerClick(data, node->gameObject());
}

std::vector<PageFill> PageLayoutWorld::FillsOf(const std::string& page) {
    std::vector<PageFill> fills;
    for (const PageFill& fill : PageFills())
        if (fill.page == page) fills.push_back(fill);
    if (!fills.empty()) return fills;
    // The lambdas hold their own copy of the name, since the fillings outlive this call and its
    // argument.
    if (UIPageRegistry::Has(page)) return {{page, "shown", [page](PageLayoutWorld&) { ShowPage(page); }}};
    // A template without a page class of its own is shown as it stands.
    return {{page, "as it stands", [page](PageLayoutWorld&) {
                 engine::GameObject* go = engine::Instantiate((IsSystemPage(page) ? kSystemFolder : kPageFolder) + page);
                 if (!go) return;
                 go->SetName(page);
                 go->transform()->SetParent(UISystem::instance().pUIRootRectTransform(), false);
             }}};
}

std::vector<engine::GameObject*> PageLayoutWorld::Open(const PageFill& fill) {
    // What making the save said is no part of the page.
    UISystem::pFloatTips().PopAllTips();
    fill.open(*this);
    Settle(fill.settle);
    std::vector<engine::GameObject*> shown;
    engine::RectTransform* root = UISystem::instance().pUIRootRectTransform();
    for (size_t k = 0; root && k < root->gameObject()->ChildCount(); ++k) {
        engine::GameObject* child = root->gameObject()->Child(k);
        // Whatever is active under the root counts, including nodes that stood there before the
        // filling. The pointers are good only until Close destroys the pages.
        if (child && child->ActiveInHierarchy() && !child->IsDestroyPending()) shown.push_back(child);
    }
    return shown;
}

void PageLayoutWorld::Close() {
    UISystem::pUIBlockOP().DoDestroy();
    UISystem::pFloatTips().PopAllTips();
    UISystem::instance().CloseAllPage();
    UISystem::instance().ClearUIGuideMask();
    engine::RectTransform* root = UISystem::instance().pUIRootRectTransform();
    // This catches what CloseAllPage does not know of, such as a template put under the root
    // without a page class. Destruction waits for the end of the frame, so the indices hold during
    // the loop.
    for (size_t k = 0; root && k < root->gameObject()->ChildCount(); ++k)
        if (engine::GameObject* child = root->gameObject()->Child(k); child && !mBaseline.count(child))
            engine::GameObject::Destroy(child);
    GameStateMgr::instance().DoTerminate();
    MainObj::DefaultServices().gameStateMgrInit();
    LogicMissionChoose::instance() = LogicMissionChoose();
    // Models the screens made go with the scene.
    LogicMainMenu::instance() = LogicMainMenu();
    LogicMainMenu::instance().mLanguageType = mLanguage;
    LoadMenuScene();
    // The race singleton outlives the screens, so a result page's mission, mode and stars would
    // otherwise reach the next filling.
    LogicGame& race = LogicGame::instance();
    race.mUIPage.reset();
    race.mCurMissionInfo.reset();
    race.mRaceMode = ERaceMode::None;
    race.mBattleMode = EBattleMode::None;
    race.mStarCnt = 0;
    AppMetaHooks::Install();
    // One frame carries out the destructions still pending, so the next Open does not start among
    // them.
    Frame();
}

