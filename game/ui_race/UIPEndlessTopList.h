#pragma once

#include <memory>
#include <vector>

#include "race/IEndlessTopList.h"
#include "ui_race/EndlessListPage.h"
#include "ui_race/UIEndlessTopListUnit.h"

/// The leaderboard of one endless map, up to 30 rows, with the map toggles and a refresh. It deletes itself
/// when hidden, so every opening builds it anew.
class UIPEndlessTopList : public EndlessListPage, public IEndlessTopList {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked) override;
    /// Rows for the entries before the first with score 0; none clears them.
    void RefreshScrollList(std::shared_ptr<const G2C_TopList> g2cData) override;
    /// Destroy the rows.
    void ClearScrollList();

    engine::GameObject* pBtnRefresh() const { return mBtnRefresh.Get(); }
    /// The "no entries yet" line, shown while the list has no row.
    engine::GameObject* pTxtEmpty() const { return mTxtEmpty.Get(); }
    const std::vector<engine::Handle<UIEndlessTopListUnit>>& pTopListUnitList() const { return mTopListUnitList; }

protected:
    void OnCreateChild() override;
    void OnHide() override;

private:
    engine::Handle<engine::GameObject> mBtnRefresh;
    engine::Handle<engine::GameObject> mTxtEmpty;
    std::vector<engine::Handle<UIEndlessTopListUnit>> mTopListUnitList;
};
