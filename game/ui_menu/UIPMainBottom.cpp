/*
 * Finds the bar's buttons, lock marks and red points by path at creation, then works out from the
 * player archive which of them to show each time the page is shown. The archive decides the lock
 * marks, and a mark's active state then decides in ClickLockable whether a press opens the screen
 * or its unlock tip, so a lock mark is state and not only a picture. Calls from the meta-game and
 * the newbie guide come through hooks that look the page up afresh and do nothing, or give null,
 * without it.
 */
#include "ui_menu/UIPMainBottom.h"

#include "app/menu/LogicMainMenu.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/ui/Selectable.h"
#include "meta/LogicPet.h"
#include "meta/LogicSkill.h"
#include "meta/MetaHooks.h"
#include "meta/MetaTips.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/NewbieGuidePages.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/MenuPageServices.h"

KIVO_REGISTER_PAGE(UIPMainBottom);

namespace {

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// A missing object counts as hidden, so a button whose lock mark was not found behaves as unlocked
// in ClickLockable.
bool Shown(engine::GameObject* go) { return go && go->ActiveSelf(); }

PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

// A mission without an archive record counts as locked.
bool MissionLocked(uint32_t missionId) {
    auto record = PlayerArchiveMgr::instance().GetMissionArchive(missionId);
    return !record || record->pIsLock() != 0;
}

// The hooks hold no page pointer and look the live page up at each call, so they can outlast the
// page that set them.
void ConnectCalls() {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPMainBottomShowBestCp = [](const std::string& pet, const std::string& hero) {
        if (auto* bar = UISystem::instance().GetUIPage<UIPMainBottom>()) bar->ShowBestCp(pet, hero);
    };
    hooks.mUIPMainBottomUnlockSkillPetEndless = [] {
        if (auto* bar = UISystem::instance().GetUIPage<UIPMainBottom>()) bar->UnlockSkillPetEndless();
    };
}

engine::RectTransform* RectOf(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

// The vehicle and first-mission guides point at the vehicles and GO buttons.
const bool kGuideConnected = [] {
    // Runs as this unit's statics are initialised, so the guide gets its lookups without waiting
    // for a bar to be created.
    NewbieGuidePages& pages = NewbieGuidePages::Current();
    pages.mainWeapon = [] {
        UIPMainBottom* bar = UISystem::instance().GetUIPage<UIPMainBottom>();
        return bar ? RectOf(bar->pBtnWeapon()) : nullptr;
    };
    pages.mainGo = [] {
        UIPMainBottom* bar = UISystem::instance().GetUIPage<UIPMainBottom>();
        return bar ? RectOf(bar->pBtnGO()) : nullptr;
    };
    return true;
}();

}  // namespace

void UIPMainBottom::OnCreateChild() {
    // A path that finds nothing leaves an empty handle, which is tested before use, so a layout
    // without that object still works.
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtnGO = object("BtnGO");
    mBtnWeapon = object("BtnWeapon");
    mBtnHero = object("BtnHero");
    mBtnPet = object("BtnPet");
    mBtnSkill = object("BtnSkill");
    mBtnEndless = object("BtnChallenge");
    mBtnPetRedPoint = object("BtnPet/BtnRedPoint");
    mBtnSkillRedPoint = object("BtnSkill/BtnRedPoint");
    mBtnEndlessRedPoint = object("BtnChallenge/BtnRedPoint");
    mLockWeapon = object("BtnWeapon/Img_Lock");
    mLockHero = object("BtnHero/Img_Lock");
    mLockPet = object("BtnPet/Img_Lock");
    mLockSkill = object("BtnSkill/Img_Lock");
    mLockEndless = object("BtnChallenge/Img_Lock");
    mBestCp = object("BestCp");
    mImgPet = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("BestCp/Img_pet"));
    mImgHero = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("BestCp/Img_hero"));
    // The listeners keep the bare page pointer, so they must not be called once the page is gone.
    for (engine::GameObject* go : {mBtnGO.Get(), mBtnWeapon.Get(), mBtnHero.Get(), mBtnPet.Get(), mBtnSkill.Get(),
                                   mBtnEndless.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    SetShown(mBestCp.Get(), false);
    ConnectCalls();
}

void UIPMainBottom::OnShow() {
    UIPageCore::OnShow();
    CheckButton();
}

void UIPMainBottom::CheckButton() {
    PlayerArchiveInfo* info = Info();
    if (!info) return;
    // All marks are cleared first and the rules below only add locks, so a lock that no longer
    // applies needs no case of its own. The weapon and hero marks get no rule here and stay
    // hidden.
    for (engine::GameObject* lock : {mLockWeapon.Get(), mLockHero.Get(), mLockPet.Get(), mLockSkill.Get(), mLockEndless.Get()})
        SetShown(lock, false);
    for (engine::GameObject* button : {mBtnWeapon.Get(), mBtnHero.Get(), mBtnPet.Get(), mBtnSkill.Get(), mBtnEndless.Get()})
        if (auto* control = button ? button->GetComponent<engine::Selectable>() : nullptr) control->SetInteractable(true);
    // Red points follow the visited flags first; the lock branches come later and put them out
    // again for a locked screen.
    SetShown(mBtnEndlessRedPoint.Get(), info->pIsInEndlessPageEver() == 0);
    SetShown(mBtnPetRedPoint.Get(), info->pIsInPetPageEver() == 0);
    SetShown(mBtnSkillRedPoint.Get(), info->pIsInSkillPageEver() == 0);

    // The mission that opens the skills opens the endless mode too. With it unlocked and the
    // unlock mark still 0, the mark becomes 1 and the visited flag goes back to 0, so the red
    // point lights. On the next pass the mark is 1 and the block is skipped, so a visit stored in
    // between is kept.
    auto mission11 = PlayerArchiveMgr::instance().GetMissionArchive(SKILL_UNLOCK_MISSION);
    if (mission11 && mission11->pIsLock() == 0 && info->pMap1UnLock() == 0) {
        info->pMap1UnLock(1);
        PlayerArchiveMgr::instance().SaveEndlessData(false);
        SetShown(mBtnEndlessRedPoint.Get(), true);
        info->pIsInEndlessPageEver(0);
        PlayerArchiveMgr::instance().SaveIsInEndlessPageEver(true);
    }
    // Tested after the block above, which may just have set the mark; the other way round the lock
    // would still show on the pass that unlocks.
    if (info->pMap1UnLock() == 0) {
        SetShown(mLockEndless.Get(), true);
        SetShown(mBtnEndlessRedPoint.Get(), false);
    }
    const bool petLocked = MissionLocked(PET_UNLOCK_MISSION);
    if (petLocked) {
        SetShown(mLockPet.Get(), true);
        SetShown(mBtnPetRedPoint.Get(), false);
    }
    // The logic class gets the same answer as the lock mark on each pass, so the two cannot drift
    // apart.
    LogicPet::instance().pIsLockPetSystem(petLocked);
    const bool skillLocked = MissionLocked(SKILL_UNLOCK_MISSION);
    if (skillLocked) {
        SetShown(mLockSkill.Get(), true);
        SetShown(mBtnSkillRedPoint.Get(), false);
    }
    LogicSkill::instance().pIsLockSkillSystem(skillLocked);
    MenuPageServices& services = MenuPageServices::Current();
    // This rule is separate from the locks: it hides the whole button, and the lock and red point
    // go with it as its children.
    SetShown(mBtnPet.Get(), services.ShowPet());
    SetShown(mBtnEndless.Get(), services.GetSwitchBool(SHOW_ENDLESS_BUTTON));
}

void UIPMainBottom::ShowBestCp(const std::string& petIcon, const std::string& heroIcon) {
    if (engine::Image* pet = mImgPet.Get()) pet->SetSprite(petIcon);
    if (engine::Image* hero = mImgHero.Get()) hero->SetSprite(heroIcon);
    SetShown(mBestCp.Get(), true);
}

void UIPMainBottom::HideBestCp() { SetShown(mBestCp.Get(), false); }

void UIPMainBottom::UnlockSkillPetEndless() {
    // Works on the marks alone and leaves the archive as it is. Only a lock now shown is changed:
    // with just the pet locked, its red point lights and the other two rows stay as they were.
    const std::pair<engine::GameObject*, engine::GameObject*> rows[] = {
        {mLockSkill.Get(), mBtnSkillRedPoint.Get()}, {mLockPet.Get(), mBtnPetRedPoint.Get()},
        {mLockEndless.Get(), mBtnEndlessRedPoint.Get()}};
    for (auto [lock, redPoint] : rows) {
        if (!Shown(lock)) continue;
        if (auto* image = lock->GetComponent<engine::Image>()) image->SetEnabled(false);
        lock->SetActive(false);
        SetShown(redPoint, true);
    }
}

void UIPMainBottom::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    LogicMainMenu& menu = LogicMainMenu::instance();
    if (clicked == mBtnGO.Get()) {
        // Set before the jump, for the two buttons the newbie guide can point at.
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        menu.AnimationJumpToMissionChoose();
    } else if (clicked == mBtnWeapon.Get()) {
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        menu.AnimationJumpToGunChoose();
    } else if (clicked == mBtnHero.Get()) {
        menu.AnimationJumpToCharacterChoose();
    } else if (clicked == mBtnPet.Get()) {
        // ClickLockable takes plain function pointers, so these lambdas cannot capture and go
        // through the singletons. They use Info() unchecked because ClickLockable tests it before
        // calling them.
        ClickLockable(
            mLockPet.Get(), [] { LogicMainMenu::instance().AnimationJumpToPet(); },
            [] { return Info()->pIsInPetPageEver(); },
            [] {
                Info()->pIsInPetPageEver(1);
                PlayerArchiveMgr::instance().SaveIsInPetPageEver(true);
            },
            "PetTip.UnlockCondition");
    } else if (clicked == mBtnSkill.Get()) {
        ClickLockable(
            mLockSkill.Get(), [] { LogicMainMenu::instance().AnimationJumpToSkill(); },
            [] { return Info()->pIsInSkillPageEver(); },
            [] {
                Info()->pIsInSkillPageEver(1);
                PlayerArchiveMgr::instance().SaveIsInSkillPageEver(true);
            },
            "SkillTip.Skill1UnlockCondition");
    } else if (clicked == mBtnEndless.Get()) {
        ClickLockable(
            mLockEndless.Get(), [] { LogicMainMenu::instance().AnimationJumpToEndlessChoose(); },
            [] { return Info()->pIsInEndlessPageEver(); },
            [] {
                Info()->pIsInEndlessPageEver(1);
                PlayerArchiveMgr::instance().SaveIsInEndlessPageEver(true);
            },
            "EndlessTip.UnlockCondition");
    }
}

void UIPMainBottom::ClickLockable(engine::GameObject* lock, void (*jump)(), uint32_t (*visited)(),
                                  void (*markVisited)(), const char* tipKey) {
    if (Shown(lock)) {
        // The page name and the tip text travel in one string, with the space in the literal as
        // the only thing between them.
        MenuPageServices::Current().Open(std::string("UIPUnlockTipsBuy ") + MetaTips::Text(tipKey));
        return;
    }
    jump();
    // Only the first visit writes and saves, since later ones find the flag at 1. The red point is
    // not touched here; the next CheckButton puts it out.
    if (Info() && visited() == 0) markVisited();
}
