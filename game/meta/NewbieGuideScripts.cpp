// The four scripts of the newbie guide, step by step. After every block that can find its page or control
// gone the script checks mEnded: the block has then already taken the overlay down.
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/UISystem.h"

namespace {

// GuideDirType's values.
constexpr int32_t UP = 1;
constexpr int32_t RIGHT = 4;
constexpr int32_t UP_LEFT = 5;
constexpr int32_t UP_RIGHT = 6;
constexpr int32_t DOWN_LEFT = 7;
constexpr int32_t DOWN_RIGHT = 8;

NewbieGuidePages& Pages() { return NewbieGuidePages::Current(); }

void HideArrow() {
    if (Pages().hideArrow) Pages().hideArrow();
}

void HideTalk(bool instant) {
    if (Pages().hideTalk) Pages().hideTalk(instant);
}

}  // namespace

engine::Routine NewbieGuideMgr::CorSignAward() {
    mPage = NewbieGuidePages::SIGN_IN;
    if (!PageLive()) EndMissing(mPage);
    if (!mEnded) CreateGuidePage();
    if (mEnded) co_return;
    co_await engine::WaitNextFrame{};
    FullMask();
    HideArrow();
    Talk("Story.106");
    co_await WaitSeconds(0.5f);
    co_await WaitForTap();
    if (mEnded) co_return;
    Talk("Story.107");
    co_await WaitSeconds(0.5f);
    co_await WaitForTap();
    if (mEnded) co_return;
    HideTalk(false);
    if (!ArmTarget(Pages().signInAward, DOWN_RIGHT, "Guide.SignInAward")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    // The reward popup comes up over the page; its closing is the next press.
    UISystem::instance().ClearUIGuideMask();
    mTarget.Reset();
    HideArrow();
    if (!isSignAwardFinish()) PlayerArchiveMgr::instance().SaveIsGuideSignAward(true);
    NewbieGuideClickConfirm = false;
    co_await WaitForPress();
    if (mEnded) co_return;
    if (!ArmTarget(Pages().signInBack, DOWN_LEFT, "Guide.SignInClose")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    Finish();
}

engine::Routine NewbieGuideMgr::CorWeapon() {
    // The main menu may still be coming up; its bar is needed from the first arrow on.
    mPage.clear();
    CreateGuidePage();
    if (mEnded) co_return;
    HideArrow();
    FullMask();
    Talk("Story.100");
    co_await WaitSeconds(0.5f);
    co_await WaitForTap();
    if (mEnded) co_return;
    HideTalk(false);
    mPage = NewbieGuidePages::MAIN_BOTTOM;
    if (!ArmTarget(Pages().mainWeapon, UP, "Guide.WeaponEntrance")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    // The menu jumps to the vehicle page meanwhile.
    mPage.clear();
    HideArrow();
    FullMask();
    co_await WaitSeconds(0.5f);
    Talk("Story.101");
    co_await WaitForTap();
    if (mEnded) co_return;
    HideTalk(false);
    mPage = NewbieGuidePages::GUN_CHOOSE;
    if (!PageLive() || !Pages().gunMoveToFirstItem) {
        EndMissing(mPage);
        co_return;
    }
    Pages().gunMoveToFirstItem();
    co_await WaitSeconds(0.4f);
    if (!PageLive()) EndMissing(mPage);
    if (mEnded) co_return;
    if (Pages().gunListScroll) Pages().gunListScroll(false);
    if (!ArmTarget(Pages().gunFirst, RIGHT, "Guide.WeaponSelect")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    if (Pages().gunListScroll) Pages().gunListScroll(true);
    // A player who bought it before quitting goes straight to equipping it.
    if (!PlayerArchiveMgr::instance().IsOwnItem(FIRST_GUN_ID)) {
        if (!ArmTarget(Pages().gunBuy, UP_LEFT, "Guide.WeaponBuy")) co_return;
        co_await WaitForPress();
        if (mEnded) co_return;
        HideArrow();
        Talk("Story.102");
        FullMask();
        co_await WaitSeconds(0.5f);
        co_await WaitForTap();
        if (mEnded) co_return;
        HideTalk(false);
    }
    if (!ArmTarget(Pages().gunEquip, UP_LEFT, "Guide.WeaponEquip")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    if (!isWeaponFinish()) PlayerArchiveMgr::instance().SaveIsGuideWeaponFinish(true);
    if (!ArmTarget(Pages().gunReturn, UP_RIGHT, "Guide.ReturnMainMenu")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    Finish();
}

engine::Routine NewbieGuideMgr::CorBattle() {
    // Started as the vehicle page returns to the main menu, whose bar is needed from the first arrow on.
    mPage.clear();
    CreateGuidePage();
    if (mEnded) co_return;
    HideArrow();
    HideTalk(true);
    FullMask();
    co_await WaitSeconds(0.5f);
    Talk("Story.103");
    co_await WaitSeconds(0.5f);
    co_await WaitForTap();
    if (mEnded) co_return;
    HideTalk(false);
    mPage = NewbieGuidePages::MAIN_BOTTOM;
    if (!ArmTarget(Pages().mainGo, UP, "Guide.MainGo")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    // The menu jumps to the mission map meanwhile.
    mPage.clear();
    HideArrow();
    FullMask();
    co_await WaitSeconds(0.5f);
    Talk("Story.104");
    co_await WaitSeconds(0.5f);
    co_await WaitForTap();
    if (mEnded) co_return;
    HideTalk(false);
    mPage = NewbieGuidePages::MISSION_CHOOSE;
    if (PageLive() && Pages().missionListScroll) Pages().missionListScroll(false);
    if (!ArmTarget(Pages().missionFirst, DOWN_RIGHT, "Guide.MissionSelect")) co_return;
    co_await WaitForPress();
    if (mEnded) co_return;
    if (Pages().missionListScroll) Pages().missionListScroll(true);
    HideArrow();
    FullMask();
    co_await WaitSeconds(0.5f);
    mPage = NewbieGuidePages::MISSION_INFO;
    if (!ArmTarget(Pages().missionStart, UP, "Guide.MissionStart")) co_return;
    // A refused start (no vehicle, energy or power) leaves the arrow on the button.
    co_await WaitForPress();
    if (mEnded) co_return;
    HideArrow();
    if (!isBattleFinish()) PlayerArchiveMgr::instance().SaveIsGuideBattleFinish(true);
    Finish();
}

engine::Routine NewbieGuideMgr::CorCtrl() {
    mPage.clear();
    CreateGuidePage();
    if (mEnded) co_return;
    HideArrow();
    HideTalk(true);
    FullMask();
    co_await WaitSeconds(0.5f);
    Talk("Story.107");
    co_await WaitSeconds(0.5f);
    co_await WaitForTap();
    if (mEnded) co_return;
    Finish();
}
