/*
 * Lists the archive's daily tasks and lets the player claim the finished ones. OnShow doesn't fill
 * the rows: ShowWithData has to be called, which rebuilds them, starts the show animation and, if
 * a listed task is in the Finish state, queues the highlight for the next frame. The highlight
 * blocks input for FINISH_ANIM_TIME, and the block's callback hides the bar again. Claim clicks
 * find their row by its button object, and the close button hides the page and consults
 * showAchievementFlag for what opens next.
 */
#include "ui_shop/UIPDailyTask.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicTask.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/EventPageTools.h"
#include "ui_shop/UIPAchievement.h"

KIVO_REGISTER_PAGE(UIPDailyTask);

using Tools = EventPageTools;

void UIPDailyTask::OnCreateChild() {
    m_VipTip = engine::Handle<engine::RectTransform>(GetChildCtrl("Img_Bg/Text_Vip"));
    // The tweens below the page; its own show and hide stay out.
    for (PlayTween* tween : gameObject()->GetComponentsInChildren<PlayTween>(true))
        if (tween->gameObject() != gameObject()) mPlayTweenObject.emplace_back(tween);
    mAnimBar = engine::Handle<engine::RectTransform>(GetChildCtrl("Img_Bg/AnimBar"));
    mTaskScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("Img_Bg/TaskScrollList"));
    mLeftTime = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Img_Bg/Title_LeftTime/Text_LeftTime"));
    mBtnClose = engine::Handle<engine::GameObject>(Tools::FindObject(this, "Img_Bg/Btn_Close"));
    if (auto* listener = EventClickListener::Get(mBtnClose.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

void UIPDailyTask::OnShow() {
    UIPageCore::OnShow();
    Tools::SetShown(m_VipTip.Get(), true);
}

void UIPDailyTask::ShowWithData() {
    Tools::SetShown(mAnimBar.Get(), false);
    const auto records = PlayerArchiveMgr::instance().GetTaskArchiveList();
    ClearScrollList();
    bool finishSeen = false;
    engine::ScrollRect* list = mTaskScrollList.Get();
    engine::RectTransform* content = list ? list->Content() : nullptr;
    if (!records.empty() && content) {
        // A row that failed to create is kept as a null entry, so index i means the same task in
        // records and in mTaskBolckList; the fill loop skips it.
        for (size_t i = 0; i < records.size(); ++i) mTaskBolckList.push_back(UITaskBlock::Create(content));
        const TaskCfgCollector& rows = ItemSystem::instance().pTaskCfgCollector();
        for (size_t i = 0; i < records.size(); ++i) {
            UITaskBlock* block = mTaskBolckList[i];
            auto row = records[i] ? rows.GetData(records[i]->mId) : nullptr;
            if (!block || !row) continue;
            SetTaskBlock(block, *records[i], *row);
            if (auto* listener = EventClickListener::Get(block->pBtnGet()))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    DoTaskBolckAction(data, clicked);
                };
            // Reached only for rows actually filled, so a finished record without a table row
            // doesn't start the highlight.
            if (records[i]->mTaskState == ETaskState::Finish) finishSeen = true;
        }
    }
    AnimationShow();
    if (finishSeen) StartRoutine(ShowFinishAnimNextFrame());
}

void UIPDailyTask::SetTaskBlock(UITaskBlock* block, const TaskArchiveInfo& record, const TaskCfg& row) {
    if (!block) return;
    block->SetStar(row.mStarCnt);
    block->SetTaskType(row.mType == EDailyTaskType::TotalTask ? 1 : 2);
    block->SetTaskDesc(row.mDesc);
    // The base award; a VIP player is paid double on the claim.
    if (row.mAward_Diamond <= 0) {
        // Diamonds win when both awards are set. With 0 diamonds and 500 coins the row gets type 2
        // and 500; with 20 diamonds and 500 coins it gets type 1 and 20.
        block->AwardType(2);
        block->SetAward(static_cast<uint32_t>(std::abs(row.mAward_Coin)));
    } else {
        block->AwardType(1);
        block->SetAward(static_cast<uint32_t>(std::abs(row.mAward_Diamond)));
    }
    block->SetTaskId(record.mId);
    block->SetTaskSchedule(record.mNumProgress, record.mDenProgress);
    if (record.mTaskState == ETaskState::GetAward) block->SetTaskState_HasGetAward();
    else if (record.mTaskState == ETaskState::Finish) block->SetTaskState_Finish();
    else block->SetTaskState_None();
}

void UIPDailyTask::ClearScrollList() {
    // Null entries can occur because ShowWithData keeps rows that failed to create.
    for (UITaskBlock* block : mTaskBolckList)
        if (block) engine::GameObject::DestroyImmediate(block->gameObject());
    mTaskBolckList.clear();
}

engine::Routine UIPDailyTask::ShowFinishAnimNextFrame() {
    co_await engine::WaitNextFrame{};
    ShowAndPlayTween();
}

void UIPDailyTask::ShowAndPlayTween() {
    Tools::SetShown(mAnimBar.Get(), true);
    for (auto& tween : mPlayTweenObject)
        if (PlayTween* t = tween.Get()) t->Play(true);
    // The block lasts 2.6 seconds and the page may be destroyed meanwhile, so the callback holds a
    // handle and checks it instead of capturing this.
    engine::Handle<UIPDailyTask> self(this);
    UISystem::pUIBlockOP().Begin(FINISH_ANIM_TIME, [self](const std::any& userData) {
        if (UIPDailyTask* page = self.Get()) page->OnBlockOPFinish_HideAnimBar(userData);
    });
}

void UIPDailyTask::OnBlockOPFinish_HideAnimBar(const std::any&) { Tools::SetShown(mAnimBar.Get(), false); }

void UIPDailyTask::DoTaskBolckAction(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    for (UITaskBlock* block : mTaskBolckList) {
        if (!block || block->pBtnGet() != clicked) continue;
        // Stops before the claim call while the row's button is disabled.
        if (!block->pBtnGetEnabled()) return;
        // The row turns to claimed only when the claim succeeds. The list isn't rebuilt, so the
        // row keeps its place, and after a failure its button is left as it was.
        if (LogicTask::instance().GetTaskAward(block->pTaskId())) block->SetTaskState_HasGetAward();
        return;
    }
}

void UIPDailyTask::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked || clicked != mBtnClose.Get()) return;
    AnimationHide();
    if (!showAchievementFlag) return;
    if (auto* achievement = UISystem::instance().CreateAndGetUIPage<UIPAchievement>(MetaPages::PAGE_FOLDER))
        achievement->AnimationShow();
    MetaHooks::Current().mLogicMainMenuSetFinishAchievement_Tips(false);
    // Cleared even if the achievement page could not be created, so one request affects one close.
    showAchievementFlag = false;
}
