/*
 * Rebuilds the rows of a leaderboard from each answer it is given. Taps change nothing on the page
 * directly: a toggle stores the map id in LogicEndless and asks it to show the list again, and the
 * new rows come in through RefreshScrollList. The row handles are kept only so that the next
 * refresh can destroy them.
 */
#include "ui_race/UIPEndlessTopList.h"

#include "net/messages/G2C_TopList.h"
#include "race/LogicEndless.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPEndlessTopList);

void UIPEndlessTopList::OnCreateChild() {
    BindCommon();
    engine::RectTransform* refresh = GetChildCtrl("BtnRefresh");
    mBtnRefresh = engine::Handle<engine::GameObject>(refresh ? refresh->gameObject() : nullptr);
    Listen(mBtnRefresh.Get());
    engine::RectTransform* empty = GetChildCtrl("ScrollList/TxtEmpty");
    mTxtEmpty = engine::Handle<engine::GameObject>(empty ? empty->gameObject() : nullptr);
}

void UIPEndlessTopList::OnHide() {
    UIPageCore::OnHide();
    // This stays the last statement, since the page is deleted by it and its members must not be
    // used afterwards.
    UISystem::instance().DeleteUIPage(this);
}

void UIPEndlessTopList::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    LogicEndless& endless = LogicEndless::instance();
    if (clicked == mBtnClose.Get()) {
        endless.CloseTopListPage();
    } else if (int32_t map = ToggledMap(clicked)) {
        // ToggledMap returns 0 for an object that is no toggle, which skips this branch. The id is
        // stored first because ShowTopListPage takes no map argument.
        endless.pCurMapId(map);
        endless.ShowTopListPage();
    } else if (clicked == mBtnRefresh.Get()) {
        endless.ShowTopListPage();
    }
}

void UIPEndlessTopList::ClearScrollList() {
    for (auto& row : mTopListUnitList)
        if (UIEndlessTopListUnit* unit = row.Get()) unit->DestroyObject();
    mTopListUnitList.clear();
}

void UIPEndlessTopList::RefreshScrollList(std::shared_ptr<const G2C_TopList> g2cData) {
    ClearScrollList();
    // A first entry with score 0 counts as an empty list, in line with the row count below, which
    // would then be 0.
    if (engine::GameObject* empty = mTxtEmpty.Get())
        empty->SetActive(!g2cData || g2cData->mTopList.empty() || g2cData->mTopList.front().mScore == 0);
    if (!g2cData) return;
    engine::ScrollRect* scroll = mScrollList.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    size_t count = 0;
    while (count < g2cData->mTopList.size() && g2cData->mTopList[count].mScore != 0) ++count;
    // Scores of 90, 40, 0 and 10 give a count of 2: the entry with 10 is left out because it
    // follows a zero.
    for (size_t k = 0; k < count; ++k)
        if (UIEndlessTopListUnit* row = UIEndlessTopListUnit::Create(content)) {
            row->SetData(&g2cData->mTopList[k]);
            mTopListUnitList.emplace_back(row);
        }
    StartStopMove();
}
