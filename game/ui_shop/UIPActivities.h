#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/archive/ActivitiesArchiveInfo.h"
#include "data/config/ActivityCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"
#include "ui_shop/UIActivityLeft.h"

/// The server's activities: a left list of cells, and on the right the selected activity's text with one
/// action (look, claim, claimed or a progress line). Built anew on every showing; deleted when hidden.
class UIPActivities : public UIPageCore {
public:
    using Row = std::shared_ptr<const ActivityCfg>;

    /// Rebuild the cells from the activity table and select the first.
    void RefreshScrollList();
    void ClearScrollList();
    /// Show the cell's activity on the right and mark the cell selected; nothing for none.
    void SelectActivity(UIActivityLeft* cell, bool move);
    /// The right side for the row, or the none state with an empty text for none.
    void RefreshUI_ActivityDetail(const ActivityCfg* row);
    /// The action by the row's button kind and the record's state.
    void SetBtnActionType(const ActivityCfg& row, const ActivitiesArchiveInfo& record);
    void SetState_Look();
    void SetState_Finish();
    void SetState_HasGetAward();
    void SetState_None();
    /// A cell's click: select it.
    void DoShowTextBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A drag on a scrollbar shows it while it lasts.
    void OnScrollbarBeginDrag(engine::PointerEventData& eventData, engine::GameObject* dragged);
    void OnScrollbarEndDrag(engine::PointerEventData& eventData, engine::GameObject* dragged);
    /// Back, claim and look.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The activity's cell and, when selected, the detail redrawn from the table and the record.
    void RefreshUI_Activity(uint32_t activityId);
    /// The first cell holding that activity, or none.
    UIActivityLeft* GetActivityByTaskID(uint32_t activityId) const;

    const std::vector<UIActivityLeft*>& pBtnList() const { return mBtnList; }
    UIActivityLeft* pCurSelectButton() const { return mCurSelectButton.Get(); }
    engine::GameObject* pBtnBack() const { return mBtn_back.Get(); }
    engine::GameObject* pBtnLook() const { return mBtnLook.Get(); }
    engine::GameObject* pBtnGet() const { return mBtnGet.Get(); }
    engine::GameObject* pBtnHasGet() const { return mBtnHasGet.Get(); }
    engine::Text* pTextRight() const { return mTextRight.Get(); }
    engine::Text* pTextProgress() const { return mTextProgress.Get(); }
    engine::Scrollbar* pScrollbarLeft() const { return mScrollbarLeft.Get(); }
    engine::Scrollbar* pScrollbarRight() const { return mScrollbarRight.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The look, claim, claimed and progress controls shown as given.
    void ShowAction(bool look, bool claim, bool claimed, bool progress);
    static Row RowOf(const UIActivityLeft* cell);

    engine::Handle<engine::ScrollRect> mLeftScrollList;
    std::vector<UIActivityLeft*> mBtnList;
    engine::Handle<engine::Text> mTextRight;
    engine::Handle<engine::GameObject> mBtn_back, mBtnLook, mBtnGet, mBtnHasGet;
    engine::Handle<engine::Text> mTextProgress;
    engine::Handle<engine::Scrollbar> mScrollbarLeft, mScrollbarRight;
    engine::Handle<engine::ScrollRect> mScrollListLeft;
    engine::Handle<UIActivityLeft> mCurSelectButton;
};
