/*
 * Builds the achievement page from the player's records and their config rows. OnShow calls
 * RefreshScrollList, which totals all records, picks one entry per chain of steps with
 * ReturnShowList and fills a bar for each through SetAchiBar. A bar in the Finish state raises
 * ifShowFinishAnim, and the refresh then starts the routines that play the animation and scroll to
 * the row to claim. A click on a row's button goes to DoBtnGetAction, which claims the award and
 * reuses the bar for the chain's next step.
 */
#include "ui_shop/UIPAchievement.h"

#include <cstdlib>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicAchievement.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/EventPageTools.h"
#include "ui_shop/ShopPageServices.h"
#include "ui_shop/UIPDailyTask.h"

KIVO_REGISTER_PAGE(UIPAchievement);

using Tools = EventPageTools;

namespace {

// Used both for the scroll to the first row after a rebuild and for the scroll to a claimable row.
constexpr float SCROLL_TIME = 0.3f;

const AchievementCfgCollector& Rows() { return ItemSystem::instance().pAchievementCfgCollector(); }

// A null record gives a null config, so callers can pass any entry and test only the result.
std::shared_ptr<const AchievementCfg> ConfigOf(const AchievementArchiveInfo* record) {
    return record ? Rows().GetData(record->mId) : nullptr;
}

// Without a loaded player archive the list is empty, which the callers treat like a player with no
// records.
std::vector<UIPAchievement::Record> AllRecords() {
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    return info ? info->GetAchievementArchiveList() : std::vector<UIPAchievement::Record>{};
}

/// Finish first, GetAward last, by the two states.
int32_t CompareStates(ETaskState a, ETaskState b) {
    if (a == b) return 0;
    if (a == ETaskState::Finish) return -1;
    // Here a is not Finish, so b being Finish puts a behind it, and a being GetAward puts it
    // behind every remaining state. Two different states that are neither Finish nor GetAward
    // compare as equal.
    if (b == ETaskState::Finish || a == ETaskState::GetAward) return 1;
    if (b == ETaskState::GetAward) return -1;
    return 0;
}

}  // namespace

void UIPAchievement::OnCreateChild() {
    mAchmScrollList = engine::Handle<engine::ScrollRect>(
        GetChildCtrl<engine::ScrollRect>("Img_Bg/ScrollView_Achm/AchmScrollList"));
    mText_TotalPoints = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Bg/TopBar/Text_L/Text_TotalPoints"));
    mText_TotalSchedule =
        engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Bg/TopBar/Text_R/Text_TotalSchedule"));
    mBtnClose = engine::Handle<engine::GameObject>(Tools::FindObject(this, "Img_Bg/Btn_Close"));
    mAnimBar = engine::Handle<engine::RectTransform>(GetChildCtrl("Img_Bg/AnimBar"));
    // The tweens below the page; its own show and hide stay out.
    for (PlayTween* tween : gameObject()->GetComponentsInChildren<PlayTween>(false))
        if (tween->gameObject() != gameObject()) mPlayTweenObject.emplace_back(tween);
    // The listener calls back into this page through a raw pointer, so it must not fire once the
    // page is gone.
    if (auto* listener = EventClickListener::Get(mBtnClose.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

void UIPAchievement::OnShow() {
    UIPageCore::OnShow();
    mTotalSchedule = 0;
    mTotalPointCnt = 0;
    RefreshScrollList();
    // The rebuild may set the list moving, so the movement is stopped once this frame has ended.
    StartRoutine(StopScrollAtEndOfFrame());
}

void UIPAchievement::OnHide() {
    UIPageCore::OnHide();
    ClearRows();
    // Deleting the page comes last, after the rows are gone, so nothing here touches the page
    // afterwards.
    UISystem::instance().DeleteUIPage(this);
}

// Starts with the step 1 record of each chain, then moves each entry forward past steps whose
// award has been taken.
std::vector<UIPAchievement::Record> UIPAchievement::ReturnShowList() const {
    const auto records = AllRecords();
    std::vector<Record> show;
    for (const Record& r : records) {
        auto config = ConfigOf(r.get());
        if (config && config->mStep == 1) show.push_back(r);
    }
    // An entry moves on only while its own state is GetAward. With records in step order, where
    // steps 1 and 2 are GetAward and step 3 is not, it goes from 1 to 2 to 3 and stays there. A
    // chain claimed to the end stays on its last step.
    for (const Record& r : records) {
        auto rConfig = ConfigOf(r.get());
        if (!rConfig) continue;
        for (Record& e : show) {
            // The config is looked up again for each record because the entry may have been
            // replaced in an earlier pass.
            auto eConfig = ConfigOf(e.get());
            if (!eConfig) continue;
            if (e->mAchiType == r->mAchiType && rConfig->mStep >= eConfig->mStep && e->mAchiState == ETaskState::GetAward)
                e = r;
        }
    }
    return show;
}

void UIPAchievement::ClearRows() {
    for (UIAchiBar* bar : mAchmBarList)
        if (bar) engine::GameObject::DestroyImmediate(bar->gameObject());
    // The bars are destroyed at once, so the list is emptied to leave no pointers to them.
    mAchmBarList.clear();
}

// Without a content node or any records the existing rows stay, but both totals are still written,
// as zero.
void UIPAchievement::RefreshScrollList() {
    mTotalSchedule = 0;
    mTotalPointCnt = 0;
    Tools::SetShown(mAnimBar.Get(), false);
    engine::ScrollRect* list = mAchmScrollList.Get();
    engine::RectTransform* content = list ? list->Content() : nullptr;
    const auto records = AllRecords();
    if (content && !records.empty()) {
        for (const Record& record : records) {
            auto config = ConfigOf(record.get());
            if (!config) continue;
            // Both states count, so a step that goes from Finish to GetAward leaves the totals
            // unchanged, and claiming needs no recount.
            if (record->mAchiState == ETaskState::Finish || record->mAchiState == ETaskState::GetAward) {
                ++mTotalSchedule;
                mTotalPointCnt += config->mPointCnt;
            }
        }
        const auto show = ReturnShowList();
        // Old rows must go before the child count and first child are read below, or the list
        // could scroll to a row from the last fill.
        ClearRows();
        for (const Record& entry : show) {
            UIAchiBar* bar = UIAchiBar::Create(content);
            if (!bar) continue;
            // The bar is stored before its config is checked, so ClearRows also removes a bar that
            // was never filled.
            mAchmBarList.push_back(bar);
            if (!ConfigOf(entry.get())) continue;
            SetAchiBar(bar, *entry);
            UIUpgradeButton* get = bar->pBtnGet();
            if (auto* listener = EventClickListener::Get(get ? get->gameObject() : nullptr))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    DoBtnGetAction(data, clicked);
                };
        }
        if (!mAchmBarList.empty() && content->ChildCount() > 0)
            ShopPageServices::Current().ScrollRectSelectObject(
                list, dynamic_cast<engine::RectTransform*>(content->GetChild(0)), SCROLL_TIME);
    }
    if (engine::Text* points = mText_TotalPoints.Get()) points->SetText(std::to_string(mTotalPointCnt));
    // The count is clamped before the cast: -1 would otherwise become 4294967295 in the text.
    if (engine::Text* schedule = mText_TotalSchedule.Get())
        schedule->SetText(Tools::Text("Achievement.Progress", mTotalSchedule,
                                      static_cast<uint32_t>(std::max(0, Rows().GetAllCount()))));
    // SetAchiBar sets this flag while the rows are filled, so it can only be read after the loop.
    if (ifShowFinishAnim) {
        StartRoutine(ShowFinishAnimNextFrame());
        StartRoutine(ScrollToClaimAtEndOfFrame());
    }
}

void UIPAchievement::SetAchiBar(UIAchiBar* bar, const AchievementArchiveInfo& record) {
    auto config = ConfigOf(&record);
    if (!bar || !config) return;
    // The chain's length counts every record of the type, claimed ones included, so the second of
    // three steps is shown as step 2 of 3.
    uint32_t chainLength = 0;
    for (const Record& r : AllRecords())
        if (r && r->mAchiType == record.mAchiType) ++chainLength;
    // DoBtnGetAction later claims by this id, so it must belong to the step the bar displays.
    bar->pAchiID(config->mId);
    bar->SetName(config->mName);
    bar->SetContent(config->mDesc);
    bar->SetPoints(config->mPointCnt);
    bar->SetStep(config->mStep, chainLength);
    bar->SetProgress(record.mNumProgress, record.mDenProgress);
    // A diamond award takes precedence and hides a coin award in the same row. The sign is
    // dropped, so -50 is shown as 50; with both at zero the bar shows 0 coins.
    if (config->mAward_Diamond != 0)
        bar->SetAward(ECostType::Diamond, static_cast<uint32_t>(std::abs(config->mAward_Diamond)));
    else
        bar->SetAward(ECostType::Coin, static_cast<uint32_t>(std::abs(config->mAward_Coin)));
    if (record.mAchiState == ETaskState::GetAward) {
        bar->SetState_HasGetAward();
    } else if (record.mAchiState == ETaskState::Finish) {
        bar->SetState_Finish();
        // The flag is only raised here, never lowered, so one Finish row is enough whatever rows
        // follow it.
        ifShowFinishAnim = true;
    } else {
        bar->SetState_None();
    }
    bar->pData(config);
}

engine::Routine UIPAchievement::StopScrollAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // The handle is read after the wait because the list may have gone in the meantime.
    if (engine::ScrollRect* list = mAchmScrollList.Get()) list->StopMovement();
}

engine::Routine UIPAchievement::ShowFinishAnimNextFrame() {
    co_await engine::WaitNextFrame{};
    StartRoutine(StopScrollAtEndOfFrame());
    Tools::SetShown(mAnimBar.Get(), true);
    for (auto& tween : mPlayTweenObject)
        if (PlayTween* t = tween.Get()) t->Play(true);
    // The callback captures a handle instead of the page, so hiding the bar does not depend on the
    // page still existing.
    engine::Handle<engine::RectTransform> bar = mAnimBar;
    UISystem::pUIBlockOP().Begin(FINISH_ANIM_TIME, [bar](const std::any&) { Tools::SetShown(bar.Get(), false); });
    // Lowered once played, so a later refresh replays the animation only if it finds a Finish row
    // again.
    ifShowFinishAnim = false;
}

engine::Routine UIPAchievement::ScrollToClaimAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    for (UIAchiBar* bar : mAchmBarList) {
        UIUpgradeButton* get = bar ? bar->pBtnGet() : nullptr;
        // A row qualifies when its button object is active; the loop stops at the first, so the
        // topmost claimable row is the one scrolled to.
        if (!get || !get->gameObject()->ActiveSelf()) continue;
        ShopPageServices::Current().ScrollRectSelectObject(mAchmScrollList.Get(), bar->pRectTransform(), SCROLL_TIME);
        break;
    }
}

void UIPAchievement::DoBtnGetAction(engine::PointerEventData&, engine::GameObject* clicked) {
    if (pIsAnimationHide() || !clicked) return;
    UIAchiBar* bar = nullptr;
    for (UIAchiBar* b : mAchmBarList) {
        UIUpgradeButton* get = b ? b->pBtnGet() : nullptr;
        // All rows share one handler, so the clicked object is matched against each row's button
        // to find its bar.
        if (get && get->gameObject() == clicked) bar = b;
    }
    if (!bar || !bar->pBtnGet()->IsEnabled()) return;
    // Nothing on the page changes unless the claim succeeds.
    if (!LogicAchievement::instance().GetAchievementAward(bar->pAchiID())) return;
    ifShowFinishAnim = false;
    bar->SetState_HasGetAward();
    // This copy is taken before SetAchiBar gives the bar new data, so the steps below are compared
    // with the claimed one.
    auto config = bar->pData();
    if (config) {
        // The list is built again after the claim, so the chain's entry has moved on. After
        // claiming step 1 the entry is step 2 and the same bar is refilled with it; after the last
        // step nothing is higher and the bar stays marked as claimed.
        for (const Record& entry : ReturnShowList()) {
            auto entryConfig = ConfigOf(entry.get());
            if (entryConfig && entry->mAchiType == config->mType && entryConfig->mStep > config->mStep)
                SetAchiBar(bar, *entry);
        }
    }
    StartRoutine(ScrollToClaimAtEndOfFrame());
}

void UIPAchievement::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked || clicked != mBtnClose.Get()) return;
    AnimationHide();
    // The daily task page opens only if showTaskFlag was set; the flag is lowered even when that
    // page could not be created, so one request is served once.
    if (!showTaskFlag) return;
    if (auto* tasks = UISystem::instance().CreateAndGetUIPage<UIPDailyTask>(MetaPages::PAGE_FOLDER)) tasks->ShowWithData();
    MetaHooks::Current().mLogicMainMenuSetFinishTask_Tips(false);
    showTaskFlag = false;
}

// Adds to the running total without resetting it; a null record adds nothing.
void UIPAchievement::CalculateTotalSchedule(const AchievementArchiveInfo* record, const AchievementCfg*) {
    if (record && (record->mAchiState == ETaskState::Finish || record->mAchiState == ETaskState::GetAward))
        ++mTotalSchedule;
}

int32_t UIPAchievement::SortWithPDData(const AchievementArchiveInfo* a, const AchievementArchiveInfo* b) {
    if (!a || !b) return 1;
    return CompareStates(a->mAchiState, b->mAchiState);
}

int32_t UIPAchievement::SortUIAchiBar(const UIAchiBar* a, const UIAchiBar* b) {
    // Two null bars also count as equal here, and a single null bar sorts before a real one.
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    if (!Rows().GetData(a->pAchiID()) || !Rows().GetData(b->pAchiID())) return -1;
    // The states come from the archive, not from the bars, so the order follows the records even
    // if a bar has not been refilled.
    auto recordA = PlayerArchiveMgr::instance().GetAchievementArchive(a->pAchiID());
    auto recordB = PlayerArchiveMgr::instance().GetAchievementArchive(b->pAchiID());
    if (!recordA || !recordB) return 1;
    return CompareStates(recordA->mAchiState, recordB->mAchiState);
}
