#pragma once

#include <any>
#include <memory>
#include <vector>

#include "data/archive/TaskArchiveInfo.h"
#include "data/config/TaskCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIPageCore.h"
#include "ui_shop/UITaskBlock.h"

/// The day's daily tasks as rows with their claim buttons. When a task waits to be claimed, a highlight bar
/// plays once the list is built, with input blocked meanwhile. A close can open the achievement page once.
class UIPDailyTask : public UIPageCore {
public:
    /// How long the highlight blocks input.
    static constexpr float FINISH_ANIM_TIME = 2.6f;

    /// Rebuild the rows from the archive and show the page.
    void ShowWithData();
    /// The next close also opens the achievement page.
    void setShowAchievementFlag() { showAchievementFlag = true; }
    /// The close button's handler.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The claim buttons' handler.
    void DoTaskBolckAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// Fill a row from its record and task row.
    void SetTaskBlock(UITaskBlock* block, const TaskArchiveInfo& record, const TaskCfg& row);
    void ClearScrollList();
    /// Show the highlight bar, play the page's tweens and block input for a while.
    void ShowAndPlayTween();
    void OnBlockOPFinish_HideAnimBar(const std::any& userData);
    /// The remaining-time label keeps the template's text.
    void UpdateTaskTime() {}

    const std::vector<UITaskBlock*>& pTaskBolckList() const { return mTaskBolckList; }
    engine::RectTransform* pAnimBar() const { return mAnimBar.Get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    bool pShowAchievementFlag() const { return showAchievementFlag; }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Routine ShowFinishAnimNextFrame();

    engine::Handle<engine::RectTransform> m_VipTip, mAnimBar;
    engine::Handle<engine::ScrollRect> mTaskScrollList;
    std::vector<UITaskBlock*> mTaskBolckList;
    engine::Handle<engine::Text> mLeftTime;
    engine::Handle<engine::GameObject> mBtnClose;
    std::vector<engine::Handle<PlayTween>> mPlayTweenObject;
    bool showAchievementFlag = false;
};
