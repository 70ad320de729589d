#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/archive/AchievementArchiveInfo.h"
#include "data/config/AchievementCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIPageCore.h"
#include "ui_shop/UIAchiBar.h"

/// The player's achievements, one row per chain showing its first unclaimed step (or its last step when all
/// are claimed), with the points and the count of done achievements in the header. Finished steps waiting
/// to be claimed bring a celebration bar that blocks input for a while. Built anew on every opening: the
/// page deletes itself when hidden.
class UIPAchievement : public UIPageCore {
public:
    using Record = std::shared_ptr<AchievementArchiveInfo>;

    /// How long the celebration blocks input.
    static constexpr float FINISH_ANIM_TIME = 2.6f;

    /// The next close also opens the daily-task page.
    void setShowTaskFlag() { showTaskFlag = true; }
    /// The close button's handler.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The rows' claim handler.
    void DoBtnGetAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// One record per chain: the first step replaced by later steps while the one shown is claimed.
    std::vector<Record> ReturnShowList() const;
    /// Rebuild the totals, the rows and the header.
    void RefreshScrollList();
    /// Fill the row from the record.
    void SetAchiBar(UIAchiBar* bar, const AchievementArchiveInfo& record);

    // Kept for callers to come; nothing calls them.
    void RefreshUI_Achivement(uint32_t) {}
    UIAchiBar* GetAchivementBar(uint32_t) { return nullptr; }
    void CalculateTotalSchedule(const AchievementArchiveInfo* record, const AchievementCfg* config);
    /// Finish first, GetAward last (a comparer's -1, 0, 1).
    static int32_t SortWithPDData(const AchievementArchiveInfo* a, const AchievementArchiveInfo* b);
    static int32_t SortUIAchiBar(const UIAchiBar* a, const UIAchiBar* b);

    const std::vector<UIAchiBar*>& pAchmBarList() const { return mAchmBarList; }
    uint32_t pTotalSchedule() const { return mTotalSchedule; }
    uint32_t pTotalPointCnt() const { return mTotalPointCnt; }
    engine::RectTransform* pAnimBar() const { return mAnimBar.Get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::ScrollRect* pAchmScrollList() const { return mAchmScrollList.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine StopScrollAtEndOfFrame();
    engine::Routine ShowFinishAnimNextFrame();
    engine::Routine ScrollToClaimAtEndOfFrame();
    void ClearRows();

    engine::Handle<engine::ScrollRect> mAchmScrollList;
    std::vector<UIAchiBar*> mAchmBarList;
    engine::Handle<engine::Text> mText_TotalPoints, mText_TotalSchedule;
    engine::Handle<engine::GameObject> mBtnClose;
    uint32_t mTotalSchedule = 0;
    uint32_t mTotalPointCnt = 0;
    std::vector<engine::Handle<PlayTween>> mPlayTweenObject;
    engine::Handle<engine::RectTransform> mAnimBar;
    bool ifShowFinishAnim = false;
    bool showTaskFlag = false;
};
