#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"
#include "ui_menu/UIChapterBtns.h"
#include "ui_menu/UIOnlineGift.h"

/// The mission map: one cell of ten missions per chapter in a horizontal list, the player's stars, the
/// current chapter's title, picture and description, the boss's first-pass reward while unbeaten, arrows
/// to change chapter, the online gift and the return button. An unlocked mission opens its info dialog,
/// a locked one the unlock offer.
class UIPMissionChoose : public UIPageCore {
public:
    static constexpr float CHAPTER_TEXT_BLOCK_SECONDS = 0.25f;
    static constexpr float SCROLL_SECONDS = 0.3f;
    static constexpr float FOLLOW_UP_SECONDS = 1.0f;
    static constexpr float NEXT_MISSION_FOLLOW_UP_SECONDS = 1.1f;
    /// The pulse of the mission to play next.
    static constexpr float PULSE_SCALE = 0.9f;
    static constexpr float PULSE_SECONDS = 0.5f;
    static constexpr const char* SHOW_ANIM = "ShowAnim";
    static constexpr const char* CHANGE_SOUND = "Change";

    /// Hook the cells' buttons, pulse the mission to play next (only on the mission map's state).
    void SetMissionUI();
    /// The chapter change by an arrow.
    void ChangeChapter(uint32_t chapterId);
    /// The snapper settled on a cell after a drag.
    void OnEndDragTarget(engine::RectTransform* target);
    void RefreshLRArrow();
    void ChangeChapterInfoImg(uint32_t chapterId);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void UIPointerClickMissionItem(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The tips and pages of what finished during the race, after the show's block.
    void OnBlockOP_ShowAchievementAndTaskAndActity(const std::any& userData);
    /// A blocking operation's end that refreshes the buttons; nothing starts it at present.
    void OnBlockOPFinish_ToSetMissionUI(const std::any& userData);

    engine::ScrollRect* pScrollList() const { return mScrollList.Get(); }
    /// The first mission of the first chapter (the newbie guide points at it).
    engine::GameObject* pImgMission() const;
    uint32_t pCurChapterId() const { return mCurChapterId; }
    uint32_t pTotalChapterCnt() const { return mTotalChapterCnt; }
    const std::vector<UIChapterBtns*>& pChapterBtnsList() const { return mChapterBtnsList; }
    /// The pulsing mission's id, 0 for none.
    uint32_t pPulsingMissionId() const { return mPulsingMissionId; }
    UIOnlineGift& pOnlineGift() { return mOnlineGift; }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;

private:
    engine::Routine StopMoveScrollListNextFrame();
    /// The chapter of the first rule that applies: ready id, next id, the last raced mission, the highest unlocked.
    uint32_t ChooseChapter() const;
    /// Title, name, description and picture, then the boss's reward panel.
    void RefreshChapterTexts();
    void RefreshBossReward();
    void ScrollToChapter();
    /// The title image's tweens played and the texts changed after the block.
    void BeginChapterTextChange();
    void OpenMissionInfo(const ItemInfoPtr& mission);

    engine::Handle<engine::GameObject> mBtnReturn, mTxtGotStarCntObj;
    engine::Handle<engine::Image> txtChapterTxt, mImgChapterInfo;
    engine::Handle<engine::Text> txtChapterName, txtChapterDesc, mTxtGotStarCnt;
    engine::Handle<engine::GameObject> mImgBossFirstPassCoin;
    engine::Handle<engine::Text> mTxtBossFirstPassCoin, mTxtBossFirstPassFragment;
    engine::Handle<engine::GameObject> imgArrowL, imgArrowR;
    engine::Handle<engine::ScrollRect> mScrollList;
    std::vector<UIChapterBtns*> mChapterBtnsList;
    uint32_t mTotalChapterCnt = 0;
    uint32_t mCurChapterId = 1;
    uint32_t mPulsingMissionId = 0;
    UIOnlineGift mOnlineGift;
};
