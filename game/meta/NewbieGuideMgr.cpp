/*
 * Runs the newbie guide scripts one at a time and cleans up after them. BeginGuide creates the
 * guide object, stores the step and the finish action, and starts the step's routine. The building
 * blocks put up the page, mask and arrow, then wait frame by frame for the player. A script ends
 * through Finish, which may start the next guide, or through EndMissing when something it needs
 * has gone. Both take the overlay down and destroy the object before the finish action runs.
 */
#include "meta/NewbieGuideMgr.h"

#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/ConvertHelper.h"
#include "meta/MetaTips.h"
#include "ui/UIGuideMask.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

namespace {

engine::Handle<NewbieGuideMgr> gInstance;

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }

NewbieGuidePages& Pages() { return NewbieGuidePages::Current(); }

UIPageCore* GuidePage() { return UISystem::instance().GetUIPage(NewbieGuidePages::GUIDE_PAGE); }

engine::RectTransform* GuidePageRect() {
    UIPageCore* page = GuidePage();
    return page ? page->pRectTransform() : nullptr;
}

}  // namespace

bool NewbieGuideMgr::NewbieGuideClickConfirm = false;

NewbieGuideMgr* NewbieGuideMgr::instance() { return gInstance.Get(); }

bool NewbieGuideMgr::isSignAwardFinish() { return Archive().GetIsGuideSignAwardFinish(); }
bool NewbieGuideMgr::isWeaponFinish() { return Archive().GetIsGuideWeaponFinish(); }
bool NewbieGuideMgr::isBattleFinish() { return Archive().GetIsGuideBattleFinish(); }
bool NewbieGuideMgr::isBattleCtrlFinish() { return Archive().GetIsGuideCtrlFinish(); }
bool NewbieGuideMgr::isSkillAngryFinish() { return Archive().GetIsGuideSkillAngryFinish(); }
bool NewbieGuideMgr::isSkillDefenceFinish() { return Archive().GetIsGuideSkillDefenceFinish(); }

bool NewbieGuideMgr::BeginGuide(EGuideStep step, FinishAction finish) {
    if (step == EGuideStep::SKILL_ANGRY || step == EGuideStep::SKILL_DEFENCE) {
        if (finish) finish();
        return false;
    }
    // A start refused here drops its finish action without running it, unlike the skill steps
    // above.
    if (IsNewbieGuiding()) {
        engine::Log::Warning("NewbieGuideMgr: " + KivoUtility::ConvertHelper::EnumToString(step) +
                             " not started, the " + KivoUtility::ConvertHelper::EnumToString(gInstance->mStep) +
                             " guide runs");
        return false;
    }
    Init();
    NewbieGuideMgr* guide = instance();
    // Step and finish action are in place before the routine starts, because Finish and EndMissing
    // read both.
    guide->mStep = step;
    guide->mFinish = std::move(finish);
    engine::Log::Info("NewbieGuideMgr: " + KivoUtility::ConvertHelper::EnumToString(step) + " guide begins");
    switch (step) {
        case EGuideStep::SIGN_AWARD: guide->StartRoutine(guide->CorSignAward()); break;
        case EGuideStep::WEAPON: guide->StartRoutine(guide->CorWeapon()); break;
        case EGuideStep::BATTLE: guide->StartRoutine(guide->CorBattle()); break;
        // The skill steps returned above, so the controls script takes what the other cases leave.
        default: guide->StartRoutine(guide->CorCtrl()); break;
    }
    return true;
}

void NewbieGuideMgr::Init() {
    if (gInstance) return;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::KeepAcrossLoads(go);
    gInstance = engine::Handle<NewbieGuideMgr>(go->AddComponent<NewbieGuideMgr>());
}

bool NewbieGuideMgr::IsNewbieGuiding() { return static_cast<bool>(gInstance); }

void NewbieGuideMgr::DoDestroy() {
    if (NewbieGuideMgr* guide = gInstance.Get()) engine::GameObject::Destroy(guide->gameObject());
    // Emptied at once, so IsNewbieGuiding is false as soon as this returns and another guide can
    // begin in the same call chain.
    gInstance.Reset();
}

void NewbieGuideMgr::OnGuideSignAwardFinish() {
    const PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (info && info->pCurGunId() == 0) BeginGuide(EGuideStep::WEAPON);
}

void NewbieGuideMgr::OnGuideWeaponFinish() {
    // Without an archive entry for mission 2 no guide follows.
    const auto mission2 = Archive().GetMissionArchive(2);
    if (mission2 && mission2->pIsLock()) BeginGuide(EGuideStep::BATTLE);
}

void NewbieGuideMgr::CreateGuidePage() {
    // An empty slot and a failed creation end the script in the same way.
    if (!Pages().createGuidePage || !Pages().createGuidePage()) EndMissing(NewbieGuidePages::GUIDE_PAGE);
}

void NewbieGuideMgr::FullMask() {
    UISystem::instance().CreateUIGuideFullMask(GuidePageRect(), MASK_ALPHA);
    // Forgets the control of an earlier step, so a WaitForPress after this does not watch it.
    mTarget.Reset();
}

void NewbieGuideMgr::Talk(const char* key) {
    if (Pages().showTalk) Pages().showTalk(MetaTips::Text(key));
}

bool NewbieGuideMgr::ArmTarget(const NewbieGuidePages::Target& target, int32_t dir, const char* key) {
    // The target is looked up only while the script's page is live; a dead page, an empty target
    // and a control not found all come out as null.
    engine::RectTransform* rect = PageLive() && target ? target() : nullptr;
    if (!rect) {
        EndMissing(mPage.empty() ? std::string(key) : mPage + " (" + key + ")");
        return false;
    }
    if (Pages().showArrow) Pages().showArrow(rect, dir, MetaTips::Text(key));
    UISystem::instance().CreateUIGuideRectMask(rect, MASK_ALPHA);
    // Comes after the mask is made, because the guide page is placed above it.
    UISystem::instance().SetOnUIMask(GuidePageRect());
    mTarget = engine::Handle<engine::RectTransform>(rect);
    // A press left over from an earlier step would otherwise end the next WaitForPress on its
    // first check.
    NewbieGuideClickConfirm = false;
    // Where the player must press, so a scripted run can be read (and aimed) from its log.
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the control's centre: (100,
    // 200) and (300, 260) log as 200,230.
    const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(rect, corners[0]);
    const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(rect, corners[2]);
    engine::Log::Info("NewbieGuideMgr: arrow on " + std::string(key) + " at " +
                      std::to_string(static_cast<int>((low.x + high.x) / 2)) + "," +
                      std::to_string(static_cast<int>((low.y + high.y) / 2)));
    return true;
}

engine::Routine NewbieGuideMgr::WaitForPress() {
    // Noted before the loop, since a target that has gone and one never armed both read as null
    // later; only the first ends the script.
    const bool watchTarget = static_cast<bool>(mTarget);
    while (!mEnded) {
        co_await engine::WaitNextFrame{};
        // The press comes first: the control it presses may go in the same frame (a page left for another).
        if (NewbieGuideClickConfirm) co_return;
        // EndMissing sets mEnded, which also ends this loop.
        if (watchTarget && !mTarget.Get()) EndMissing("the control it points at");
        else if (!PageLive()) EndMissing(mPage);
    }
}

engine::Routine NewbieGuideMgr::WaitForTap() {
    UIGuideMask* mask = UISystem::instance().pUIMask();
    if (!mask) {
        EndMissing("the guide mask");
        co_return;
    }
    mask->SetClickMaskConfirm(0.0f, true);
    while (!mEnded) {
        co_await engine::WaitNextFrame{};
        if (UIGuideMask::m_ClickMaskConfirm) co_return;
        // The mask is asked for again each frame, as the pointer taken above may no longer be
        // valid once the mask has gone.
        if (!UISystem::instance().pUIMask()) EndMissing("the guide mask");
        else if (!PageLive()) EndMissing(mPage);
    }
}

engine::Routine NewbieGuideMgr::WaitSeconds(float seconds) { co_await engine::WaitForRealSeconds{seconds}; }

bool NewbieGuideMgr::PageLive() const { return mPage.empty() || UISystem::instance().GetUIPage(mPage) != nullptr; }

void NewbieGuideMgr::Finish() {
    if (UIPageCore* page = GuidePage()) page->Hide();
    UISystem::instance().ClearUIGuideMask();
    // The action and the step are taken out first, because DoDestroy destroys the object that
    // holds them.
    FinishAction finish = std::move(mFinish);
    const EGuideStep step = mStep;
    mEnded = true;
    // Must come before the follow-on guides below: BeginGuide refuses to start while the handle is
    // still set.
    DoDestroy();
    engine::Log::Info("NewbieGuideMgr: " + KivoUtility::ConvertHelper::EnumToString(step) + " guide finished");
    if (step == EGuideStep::SIGN_AWARD) OnGuideSignAwardFinish();
    else if (step == EGuideStep::WEAPON) OnGuideWeaponFinish();
    // Runs last, so a follow-on guide may already be running when the caller's action is called.
    if (finish) finish();
}

void NewbieGuideMgr::EndMissing(const std::string& what) {
    // Only the first ending counts, so the finish action cannot run twice.
    if (mEnded) return;
    engine::Log::Warning("NewbieGuideMgr: " + KivoUtility::ConvertHelper::EnumToString(mStep) + " guide ends, " + what +
                         " is not there");
    if (UIPageCore* page = GuidePage()) page->Hide();
    UISystem::instance().ClearUIGuideMask();
    // A list the script locked scrolls again.
    if (mStep == EGuideStep::WEAPON && Pages().gunListScroll) Pages().gunListScroll(true);
    if (mStep == EGuideStep::BATTLE && Pages().missionListScroll) Pages().missionListScroll(true);
    // Taken out before the object goes, as in Finish; unlike there, no further guide is started
    // from here.
    FinishAction finish = std::move(mFinish);
    mEnded = true;
    DoDestroy();
    // What the caller goes on with (the first race's countdown) must not wait for a guide that has gone.
    if (finish) finish();
}
