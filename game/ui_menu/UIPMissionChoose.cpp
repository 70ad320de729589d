/*
 * Runs the chapter map: it picks the chapter to open on, fills one cell per chapter with mission
 * buttons, and leads clicks to the mission info page or the unlock offer. OnShow drives the
 * sequence of lock refresh, cells, chapter choice, texts, buttons, pending requests and finally
 * the scroll. mCurChapterId is the shared state behind the texts, arrows and scroll position;
 * arrow clicks and finished drags both change it and then replace the texts after a short delay.
 * SetMissionUI can also be called from outside through a hook while the map is live.
 */
#include "ui_menu/UIPMissionChoose.h"

#include "app/GameConfig.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/GSMissionChoose.h"
#include "app/state/GameStateMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "foundation/TextSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaTips.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/NewbieGuidePages.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/PlaySound.h"
#include "ui/PlayTween.h"
#include "ui/ScrollViewAutoLocate.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui/UITweenScale.h"
#include "ui_menu/MenuPageServices.h"
#include "ui_menu/UIPMissionInfo.h"

KIVO_REGISTER_PAGE(UIPMissionChoose);

namespace {

constexpr const char* PAGE_FOLDER = "QyxUI/Page/";

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

MissionCfgMgr& Missions() { return ItemSystem::instance().pMissionCfgMgr(); }

// Null both for an unknown id and for an item that is no mission. The pointer is borrowed, so
// callers read it at once and do not store it.
const MissionCfg* MissionOf(uint32_t missionId) {
    ItemInfoPtr info = ItemSystem::instance().GetItemInfo(missionId);
    return info ? info->pMissionCfg().get() : nullptr;
}

/// The chapter of the mission; chapter 1 for an id without a mission.
uint32_t ChapterOf(uint32_t missionId) {
    const MissionCfg* mission = MissionOf(missionId);
    return mission ? mission->pChapterID() : 1;
}

/// Every tween on the object (and below it) played from its start.
void PlayTweens(engine::GameObject* go, const std::string& name = {}) {
    if (!go) return;
    // An empty name matches every tween; otherwise just those whose tweenName is equal. Each is
    // reset first so that a tween finished by an earlier chapter change runs again from its start.
    UITweenerBase::VisitTweens<UITweenerBase>(go, true, [&name](UITweenerBase* tween) {
        if (name.empty() || tween->tweenName == name) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        return true;
    });
}

void ConnectCalls() {
    // The page is looked up on each call, so the hook can stay connected while no map exists and
    // then does nothing.
    MetaHooks::Current().mUIPMissionChooseSetMissionUI = [] {
        if (auto* map = UISystem::instance().GetUIPage<UIPMissionChoose>()) map->SetMissionUI();
    };
}

// Connected with the program, so the unlock-all pack refreshes a live map.
const bool kConnected = (ConnectCalls(), true);

// The first-mission guide points at chapter 1's first mission, with the chapter list held still.
const bool kGuideConnected = [] {
    NewbieGuidePages& pages = NewbieGuidePages::Current();
    // Null while the map is not open, and also before its first OnShow has created the chapter
    // cells.
    pages.missionFirst = []() -> engine::RectTransform* {
        UIPMissionChoose* page = UISystem::instance().GetUIPage<UIPMissionChoose>();
        engine::GameObject* first = page ? page->pImgMission() : nullptr;
        return first ? first->GetComponent<engine::RectTransform>() : nullptr;
    };
    pages.missionListScroll = [](bool enabled) {
        UIPMissionChoose* page = UISystem::instance().GetUIPage<UIPMissionChoose>();
        if (engine::ScrollRect* list = page ? page->pScrollList() : nullptr) list->SetEnabled(enabled);
    };
    return true;
}();

}  // namespace

void UIPMissionChoose::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtnReturn = object("BottomBarMain/BtnReturn");
    txtChapterTxt = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ChapterInfo/ChapterTitle"));
    txtChapterName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ChapterInfo/ChapterTitle/Text"));
    txtChapterDesc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ChapterInfo/ChapterDec"));
    mImgChapterInfo = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ChapterInfo/Image_a23"));
    mTxtGotStarCnt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Title/HuodeTxt/CntTxt"));
    // The same control as the text above, held as an object so that UIPointerClick can compare it
    // with the clicked one.
    mTxtGotStarCntObj = object("Title/HuodeTxt/CntTxt");
    mImgBossFirstPassCoin = object("Image");
    mTxtBossFirstPassCoin = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image/ImgCoin/Text"));
    mTxtBossFirstPassFragment = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image/ImgFragment/Text"));
    imgArrowL = object("ScrollViewHorizotal_/ArrowL");
    imgArrowR = object("ScrollViewHorizotal_/ArrowR");
    mScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollViewHorizotal_/ScrollRect"));
    // The snapper reports the cell it settled on, which is how a drag changes the chapter.
    if (engine::ScrollRect* scroll = mScrollList.Get())
        if (auto* snapper = scroll->gameObject()->GetComponent<ScrollViewAutoLocate>())
            snapper->onLocate = [this](engine::RectTransform* target) { OnEndDragTarget(target); };
    // Has to come before the loop below, which asks the gift for its button to attach the click
    // handler.
    mOnlineGift.Bind(this, "BottomBarMain/");
    for (engine::GameObject* go :
         {mBtnReturn.Get(), mTxtGotStarCntObj.Get(), imgArrowL.Get(), imgArrowR.Get(), mOnlineGift.pBtnOnlineGift()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

engine::GameObject* UIPMissionChoose::pImgMission() const {
    // Cells are added in chapter order, so the front one is chapter 1 and slot 0 its first
    // mission.
    return mChapterBtnsList.empty() ? nullptr : mChapterBtnsList.front()->pBtnMission(0);
}

// Lets the frame finish before halting the list, so movement begun while the page was being shown
// is stopped too. The handle is read after the wait because the list may be gone by then.
engine::Routine UIPMissionChoose::StopMoveScrollListNextFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::ScrollRect* scroll = mScrollList.Get()) scroll->StopMovement();
}

void UIPMissionChoose::OnShow() {
    UIPageCore::OnShow();
    StartRoutine(StopMoveScrollListNextFrame());
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (engine::Text* stars = mTxtGotStarCnt.Get()) stars->SetText(std::to_string(archive.GetGotAllStarCnt()));
    // Brings the lock states up to date before the cells and the pending mission below depend on
    // them.
    Missions().RefreshIsLock();
    mOnlineGift.InitOnlineGift();

    mTotalChapterCnt = Missions().GetChapterCnt();
    // Cells are created on the first show and reused later, while the chapter count is read each
    // time. Chapter c is expected at index c - 1, which SetMissionUI and ScrollToChapter rely on.
    if (mChapterBtnsList.empty() && mScrollList.Get()) {
        engine::RectTransform* content = mScrollList.Get()->Content();
        for (uint32_t c = 1; c <= mTotalChapterCnt && content; ++c)
            if (UIChapterBtns* cell = UIChapterBtns::Create(content)) mChapterBtnsList.push_back(cell);
    }

    // Must run before the pending requests are cleared below, because ChooseChapter reads them to
    // open on the right chapter.
    mCurChapterId = ChooseChapter();
    RefreshChapterTexts();
    SetMissionUI();

    LogicMissionChoose& logic = LogicMissionChoose::instance();
    // A ready request wins over a next-mission request: it opens the info page directly and starts
    // no follow-up. Clearing the id keeps the next show from opening it again.
    if (uint32_t ready = logic.pReadyInfoMissioinId()) {
        OpenMissionInfo(ItemSystem::instance().GetItemInfo(ready));
        logic.pReadyInfoMissioinId(0);
    } else {
        float wait = FOLLOW_UP_SECONDS;
        if (uint32_t next = logic.pGotoNextMissioinId()) {
            ItemInfoPtr info = ItemSystem::instance().GetItemInfo(next);
            // A locked mission leads to the unlock offer and an open one to its info page. An id
            // without a mission opens nothing, yet the request is still cleared and its own
            // waiting time applies.
            const MissionCfg* mission = info ? info->pMissionCfg().get() : nullptr;
            if (mission && mission->pIsLock()) logic.ShowBuyMissionUnlock(info);
            else if (mission) OpenMissionInfo(info);
            logic.pGotoNextMissioinId(0);
            wait = NEXT_MISSION_FOLLOW_UP_SECONDS;
        }
        // The achievement, task and activity tips come after the wait, so they do not coincide
        // with the page's opening.
        UISystem::pUIBlockOP().Begin(wait, [this](const std::any& data) { OnBlockOP_ShowAchievementAndTaskAndActity(data); });
    }
    ScrollToChapter();
}

void UIPMissionChoose::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    mOnlineGift.UpdateOnlineGift(deltaTime);
}

// Tries the sources by priority: the ready mission, the requested next mission, the last raced
// mission, then the nearest mission in the archive. The first one that applies decides.
uint32_t UIPMissionChoose::ChooseChapter() const {
    const LogicMissionChoose& logic = LogicMissionChoose::instance();
    if (logic.pReadyInfoMissioinId()) return ChapterOf(logic.pReadyInfoMissioinId());
    if (logic.pGotoNextMissioinId()) return ChapterOf(logic.pGotoNextMissioinId());
    const ItemInfoPtr& last = LogicGame::instance().pCurMissionInfo();
    const MissionCfg* raced = last ? last->pMissionCfg().get() : nullptr;
    if (raced && !raced->pIsEndless()) {
        // Missions that follow each other have consecutive ids. After racing mission 12, for
        // example, the map opens on the chapter of 13 if 13 has a record, is not endless and is
        // unlocked; otherwise it stays on the chapter of 12. This moves the map on when a
        // chapter's last mission opens the next chapter.
        const uint32_t following = last->pItemId() + 1;
        auto record = PlayerArchiveMgr::instance().GetMissionArchive(following);
        const MissionCfg* next = MissionOf(following);
        if (record && next && !next->pIsEndless() && record->pIsLock() == 0) return next->pChapterID();
        return raced->pChapterID();
    }
    // Reached when nothing was raced or the last race was endless.
    return ChapterOf(PlayerArchiveMgr::instance().GetNearestMissionId());
}

void UIPMissionChoose::RefreshChapterTexts() {
    // The title picture is taken from the chapter's first mission, so an empty chapter keeps the
    // previous picture.
    std::vector<ItemInfoPtr> list = Missions().GetListByChapterId(mCurChapterId);
    if (engine::Image* title = txtChapterTxt.Get(); title && !list.empty())
        title->SetSprite(list.front()->pMissionCfg()->pChapterTitle());
    // Chapter 3 looks up the key "Chapter.3.Name.Text".
    if (engine::Text* name = txtChapterName.Get())
        name->SetText(MetaTips::Text("Chapter." + std::to_string(mCurChapterId) + ".Name.Text"));
    if (engine::Text* desc = txtChapterDesc.Get()) desc->SetText(Missions().GetChapterDescByChapterId(mCurChapterId));
    ChangeChapterInfoImg(mCurChapterId);
    RefreshBossReward();
}

// Shows the first-pass reward of the chapter's boss while it can still be earned. The search ends
// at the first boss mission in the list.
void UIPMissionChoose::RefreshBossReward() {
    for (const ItemInfoPtr& info : Missions().GetListByChapterId(mCurChapterId)) {
        const MissionCfg* mission = info ? info->pMissionCfg().get() : nullptr;
        if (!mission || !mission->pIsBoss()) continue;
        // Hidden first, so a boss with stars or without a record shows no reward; the branch below
        // brings it back.
        SetShown(mImgBossFirstPassCoin.Get(), false);
        auto record = PlayerArchiveMgr::instance().GetMissionArchive(info->pItemId());
        // Zero stars means the boss was not passed yet. An award of 500 coins then reads "x 500".
        if (record && record->pStarCnt() == 0) {
            SetShown(mImgBossFirstPassCoin.Get(), true);
            if (engine::Text* coin = mTxtBossFirstPassCoin.Get()) coin->SetText("x " + std::to_string(mission->pFirstPassAwardCoin()));
            if (engine::Text* fragment = mTxtBossFirstPassFragment.Get())
                fragment->SetText("x " + std::to_string(mission->pFirstPassAwardFragment()));
            for (engine::Text* text : {mTxtBossFirstPassCoin.Get(), mTxtBossFirstPassFragment.Get()})
                if (text) PlayTweens(text->gameObject(), SHOW_ANIM);
        }
        return;
    }
}

void UIPMissionChoose::ChangeChapterInfoImg(uint32_t chapterId) {
    static constexpr const char* PICTURES[] = {"xgt", "xgt2", "xgt3", "xgt4"};
    engine::Image* picture = mImgChapterInfo.Get();
    if (!picture) return;
    // Chapters 1 to 4 map to indexes 0 to 3, so chapter 2 gets "xgt2". Any other number, 0
    // included, gets "xgt5", and the range test keeps the index inside the table.
    picture->SetSprite(chapterId >= 1 && chapterId <= 4 ? PICTURES[chapterId - 1] : "xgt5");
    PlayTweens(picture->gameObject(), SHOW_ANIM);
}

// Refills the cells and their click handlers and moves the pulse to the mission to play next. It
// may run repeatedly: handlers are replaced, and existing tweens are reused.
void UIPMissionChoose::SetMissionUI() {
    // Calls can arrive through the hook while another game state is on top; the map is then left
    // untouched.
    GSBase* state = GameStateMgr::instance().GetTopActiveGameState();
    if (!state || state->name() != GSMissionChoose::STATE_NAME) return;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const uint32_t highest = archive.GetNearestMissionId();
    auto highestRecord = highest ? archive.GetMissionArchive(highest) : nullptr;
    // The nearest mission pulses just while it has a record with no stars. 0 stands for no pulsing
    // mission.
    mPulsingMissionId = highestRecord && highestRecord->pStarCnt() == 0 ? highest : 0;
    if (mTotalChapterCnt == 0) return;
    // Bounded by the number of cells as well as chapters, since a call may come before the cells
    // exist.
    for (uint32_t c = 1; c <= mTotalChapterCnt && c <= mChapterBtnsList.size(); ++c) {
        UIChapterBtns* cell = mChapterBtnsList[c - 1];
        // The slots read below take their missions from this call, so it has to come first.
        cell->SetData(Missions().GetListByChapterId(c));
        for (size_t slot = 0; slot < UIChapterBtns::SLOT_COUNT; ++slot) {
            engine::GameObject* button = cell->pBtnMission(slot);
            // A chapter may fill fewer slots than the cell has; the rest get no handler and no
            // pulse.
            if (!button || !cell->pData(slot)) continue;
            if (auto* listener = EventClickListener::Get(button))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    UIPointerClickMissionItem(data, clicked);
                };
            auto* pulse = button->GetComponent<UITweenScale>();
            if (mPulsingMissionId != 0 && cell->pData(slot)->pItemId() == mPulsingMissionId) {
                // Added the first time this button pulses and found again by GetComponent on later
                // refreshes.
                if (!pulse) pulse = button->AddComponent<UITweenScale>();
                pulse->from = engine::Vector3::One();
                pulse->to = engine::Vector3(PULSE_SCALE, PULSE_SCALE, 1.0f);
                pulse->duration = PULSE_SECONDS;
                // Swings between normal size and PULSE_SCALE and back until the tween is disabled.
                pulse->style = UITweenerBase::Style::PingPong;
                pulse->withoutCurve = true;
                pulse->SetEnabled(true);
                pulse->PlayForward();
            } else if (pulse) {
                // A button that stops pulsing keeps no tween running and stands at full size.
                pulse->SetEnabled(false);
                button->transform()->SetLocalScale(engine::Vector3::One());
            }
        }
    }
}

// Gives SetMissionUI the signature of a block callback; the data is not used.
void UIPMissionChoose::OnBlockOPFinish_ToSetMissionUI(const std::any&) { SetMissionUI(); }

void UIPMissionChoose::ScrollToChapter() {
    // The range test guards the index when the list is empty or shorter than the chapter number.
    // The arrows are refreshed either way.
    if (mCurChapterId >= 1 && mCurChapterId <= mChapterBtnsList.size())
        GameConfig::ScrollRectSelectObject(mScrollList.Get(), mChapterBtnsList[mCurChapterId - 1]->pRectTransform(), SCROLL_SECONDS);
    RefreshLRArrow();
}

// With five chapters, chapter 1 shows the right arrow, chapter 3 both and chapter 5 the left one.
// A single chapter shows neither.
void UIPMissionChoose::RefreshLRArrow() {
    SetShown(imgArrowL.Get(), mCurChapterId > 1);
    SetShown(imgArrowR.Get(), mCurChapterId < mTotalChapterCnt);
}

void UIPMissionChoose::BeginChapterTextChange() {
    engine::Log::Info("mission map: chapter " + std::to_string(mCurChapterId));
    if (engine::Image* title = txtChapterTxt.Get()) PlayTweens(title->gameObject());
    // The title tween starts at once and the texts follow when the block ends. RefreshChapterTexts
    // reads mCurChapterId at that moment, so after several quick changes the latest chapter is the
    // one shown.
    UISystem::pUIBlockOP().Begin(CHAPTER_TEXT_BLOCK_SECONDS, [this](const std::any&) { RefreshChapterTexts(); });
}

// The path for the arrows, whose callers have checked the range. The chapter is set first because
// both calls below read it.
void UIPMissionChoose::ChangeChapter(uint32_t chapterId) {
    mCurChapterId = chapterId;
    ScrollToChapter();
    BeginChapterTextChange();
}

void UIPMissionChoose::OnEndDragTarget(engine::RectTransform* target) {
    UIChapterBtns* cell = target ? target->gameObject()->GetComponent<UIChapterBtns>() : nullptr;
    // Settling on the chapter already shown must not replay the title and texts.
    if (!cell || cell->pChapterId() == mCurChapterId) return;
    mCurChapterId = cell->pChapterId();
    // Unlike ChangeChapter this does not scroll, since the drag has already brought the cell into
    // place.
    BeginChapterTextChange();
    // The left arrow merely carries the sound; it plays for drags in both directions.
    if (engine::GameObject* left = imgArrowL.Get())
        if (PlaySound* sound = PlaySound::GetPlaySound(left, CHANGE_SOUND)) sound->Play();
    RefreshLRArrow();
}

void UIPMissionChoose::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The star count takes clicks without an action, and a click handled by the online gift goes
    // no further.
    if (!clicked || clicked == mTxtGotStarCntObj.Get() || mOnlineGift.HandleClick(clicked)) return;
    if (clicked == mBtnReturn.Get()) {
        LogicMainMenu::instance().Return();
    } else if (clicked == imgArrowR.Get()) {
        // Tested here as well as in RefreshLRArrow, so the chapter cannot leave 1 to
        // mTotalChapterCnt even if a click arrives at the last one.
        if (mCurChapterId < mTotalChapterCnt) ChangeChapter(mCurChapterId + 1);
    } else if (clicked == imgArrowL.Get()) {
        if (mCurChapterId > 1) ChangeChapter(mCurChapterId - 1);
    }
}

void UIPMissionChoose::UIPointerClickMissionItem(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!pVisible() || !clicked) return;
    for (UIChapterBtns* cell : mChapterBtnsList) {
        // SlotOf gives SLOT_COUNT or more for a button of another cell, so the loop goes on until
        // the owning cell is found.
        const size_t slot = cell->SlotOf(clicked);
        if (slot >= UIChapterBtns::SLOT_COUNT) continue;
        // Used without a null test: SetMissionUI attaches this handler to slots that hold a
        // mission.
        const ItemInfoPtr& info = cell->pData(slot);
        engine::Log::Debug("click mission=" + std::to_string(info->pItemId()));
        if (PlaySound* sound = PlaySound::GetPlaySound(clicked, "")) sound->Play();
        if (!info->pMissionCfg()->pIsLock()) {
            NewbieGuideMgr::NewbieGuideClickConfirm = true;
            OpenMissionInfo(info);
        } else if (PlayerArchiveInfo* player = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
                   player && !player->pIsFirstInGame()) {
            // The offer is held back during the player's first game or without a player record;
            // such a click on a locked mission just plays its sound.
            LogicMissionChoose::instance().ShowBuyMissionUnlock(info);
        }
        return;
    }
}

void UIPMissionChoose::OpenMissionInfo(const ItemInfoPtr& mission) {
    // Callers may pass the result of a failed lookup, which opens nothing.
    if (!mission || !mission->pMissionCfg()) return;
    auto* info = UISystem::instance().CreateAndGetUIPage<UIPMissionInfo>(PAGE_FOLDER);
    if (!info) return;
    // The data goes in before the animation, so the page does not appear with old contents.
    info->SetInfoData(mission);
    info->AnimationShow();
}

void UIPMissionChoose::OnBlockOP_ShowAchievementAndTaskAndActity(const std::any&) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    PlayerArchiveInfo* player = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // A missing player record is treated as a first game, so tips appear but no page opens.
    const bool firstInGame = !player || player->pIsFirstInGame();
    MenuPageServices& pages = MenuPageServices::Current();
    if (menu.pIsFinishAchievement_Tips()) {
        MetaTips::Show("Finish.Achievement.FloatTips");
        // When a task is finished too, the achievement page is left to the task branch, and the
        // flag stays set for that branch to read.
        if (!firstInGame && !menu.pIsFinishTask_Tips()) {
            pages.Open("UIPAchievement");
            menu.pIsFinishAchievement_Tips(false);
        }
    }
    if (menu.pIsFinishTask_Tips()) {
        MetaTips::Show("Finish.DailyTask.FloatTips");
        if (!firstInGame) {
            // With both flags set the request names the two pages in order; with the task alone,
            // just the task page.
            pages.Open(menu.pIsFinishAchievement_Tips() ? "UIPDailyTask then UIPAchievement" : "UIPDailyTask");
            menu.pIsFinishTask_Tips(false);
        }
    }
    // Activities get a tip without a page, so the flag is cleared even in a first game.
    if (menu.pIsFinishActivity_Tips()) {
        MetaTips::Show("Finish.Activities.FloatTips");
        menu.pIsFinishActivity_Tips(false);
    }
}
