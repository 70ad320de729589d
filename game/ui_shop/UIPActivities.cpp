/*
 * Fills a list of activity cells from the configuration table and lets the player read, claim or
 * follow the selected one. Each cell carries its table row in pData, while progress and claim
 * state come from the player archive by the row's id. Showing the page rebuilds the cells and
 * selects the first; a cell click goes through SelectActivity, which draws the detail and marks
 * the cell. The claim and look buttons act on the row of mCurSelectButton, so they do nothing
 * until a selection exists. Hiding destroys the cells, then deletes the page.
 */
#include "ui_shop/UIPActivities.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/LogicActivities.h"
#include "ui/EventBeginDragListener.h"
#include "ui/EventClickListener.h"
#include "ui/EventEndDragListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/EventPageTools.h"
#include "ui_shop/ShopPageServices.h"

KIVO_REGISTER_PAGE(UIPActivities);

using Tools = EventPageTools;

namespace {

constexpr float SCROLL_TIME = 0.3f;

const ActivityCfgCollector& Rows() { return ItemSystem::instance().pActCfgCollector(); }

engine::GameObject* ObjectOf(engine::RectTransform* node) { return node ? node->gameObject() : nullptr; }

/// A scrollbar is seen only while dragged: its group's alpha, so it keeps taking the drag.
void SetBarSeen(engine::Scrollbar* bar, bool seen) {
    if (!bar) return;
    if (auto* group = bar->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(seen ? 1.0f : 0.0f);
}

}  // namespace

void UIPActivities::OnCreateChild() {
    mLeftScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("LeftScrollList"));
    mTextRight = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("RightScrollList/ScrollRect/viewport/Text"));
    mBtn_back = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("Btn_back")));
    mBtnLook = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("Btn_Look")));
    mBtnGet = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("Btn_Get")));
    mBtnHasGet = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("Btn_HasGet")));
    mTextProgress = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Progress"));
    mScrollbarLeft = engine::Handle<engine::Scrollbar>(GetChildCtrl<engine::Scrollbar>("Scrollbar_Left"));
    mScrollbarRight = engine::Handle<engine::Scrollbar>(GetChildCtrl<engine::Scrollbar>("RightScrollList/Scrollbar"));
    mScrollListLeft = mLeftScrollList;
    Tools::SetShown(mTextProgress.Get(), false);
    for (engine::Component* dragged : {static_cast<engine::Component*>(mScrollListLeft.Get()),
                                       static_cast<engine::Component*>(mScrollbarLeft.Get()),
                                       static_cast<engine::Component*>(mScrollbarRight.Get())}) {
        if (!dragged) continue;
        if (auto* begin = EventBeginDragListener::Get(dragged->gameObject()))
            begin->onBeginDrag = [this](engine::PointerEventData& data, engine::GameObject* go) { OnScrollbarBeginDrag(data, go); };
        if (auto* end = EventEndDragListener::Get(dragged->gameObject()))
            end->onEndDrag = [this](engine::PointerEventData& data, engine::GameObject* go) { OnScrollbarEndDrag(data, go); };
    }
    // One handler serves the three buttons and tells them apart by the clicked object. The claimed
    // button gets no listener here; SetState_HasGetAward shows it disabled.
    for (engine::GameObject* button : {mBtn_back.Get(), mBtnLook.Get(), mBtnGet.Get()})
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPActivities::OnShow() {
    UIPageCore::OnShow();
    RefreshScrollList();
}

void UIPActivities::OnHide() {
    UIPageCore::OnHide();
    ClearScrollList();
    // Comes last: the page may be gone after this call, so no member is touched past it.
    UISystem::instance().DeleteUIPage(this);
}

// mBtnList holds raw pointers, so the list is emptied and the selection reset together with the
// destroyed cells; otherwise later loops would read dead objects.
void UIPActivities::ClearScrollList() {
    for (UIActivityLeft* cell : mBtnList)
        if (cell) engine::GameObject::DestroyImmediate(cell->gameObject());
    mBtnList.clear();
    mCurSelectButton = engine::Handle<UIActivityLeft>();
}

// The pointer form of any_cast gives null instead of throwing when the cell holds nothing or
// another type. The match is exact: only data stored as a shared pointer to a const ActivityCfg is
// found, so whoever writes pData must store a Row.
UIPActivities::Row UIPActivities::RowOf(const UIActivityLeft* cell) {
    const auto* row = cell ? std::any_cast<Row>(&cell->pData()) : nullptr;
    return row ? *row : nullptr;
}

void UIPActivities::RefreshScrollList() {
    const auto rows = Rows().GetAllList();
    engine::ScrollRect* list = mLeftScrollList.Get();
    engine::RectTransform* content = list ? list->Content() : nullptr;
    // Checked before clearing: with an empty table or no content node, the present cells and
    // selection stay as they were.
    if (rows.empty() || !content) return;
    ClearScrollList();
    for (const Row& row : rows) {
        UIActivityLeft* cell = UIActivityLeft::Create(content);
        if (!cell) continue;
        mBtnList.push_back(cell);
        cell->pData(std::any(row));
        if (auto* listener = EventClickListener::Get(cell->gameObject()))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                DoShowTextBtnAction(data, clicked);
            };
        auto record = row ? PlayerArchiveMgr::instance().GetActivitiesArchive(row->mId) : nullptr;
        cell->OnSetTiShiGetAward(record && record->mActivitiesState == ETaskState::Finish);
    }
    // If no cell could be created, null is passed and SelectActivity returns at once.
    SelectActivity(mBtnList.empty() ? nullptr : mBtnList.front(), false);
}

void UIPActivities::SelectActivity(UIActivityLeft* cell, bool) {
    if (!cell) return;
    RefreshUI_ActivityDetail(RowOf(cell).get());
    // The button state marks the selection: this cell's button is switched off here and the others
    // are switched on below. With A, B and C listed and B chosen, B ends up off, A and C on.
    if (auto* button = cell->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(false);
    ShopPageServices::Current().ScrollRectSelectObject(mLeftScrollList.Get(), cell->pRectTransform(), SCROLL_TIME);
    mCurSelectButton = engine::Handle<UIActivityLeft>(cell);
    for (UIActivityLeft* other : mBtnList)
        if (other && other != cell)
            if (auto* button = other->gameObject()->GetComponent<engine::Button>()) button->SetInteractable(true);
}

void UIPActivities::RefreshUI_ActivityDetail(const ActivityCfg* row) {
    engine::Text* text = mTextRight.Get();
    if (!row) {
        SetState_None();
        if (text) text->SetText("");
        return;
    }
    if (text) text->SetText(row->mText);
    auto record = PlayerArchiveMgr::instance().GetActivitiesArchive(row->mId);
    // A row without an archive record has no state to go by, so it gets the none state whatever
    // its button kind.
    if (record) SetBtnActionType(*row, *record);
    else SetState_None();
}

// The row's button kind decides which states matter. JumpTo ignores the record and offers the look
// button. For JumpOrAcptReward, Finish brings the claim button, GetAward the claimed one, and any
// other state the look button.
void UIPActivities::SetBtnActionType(const ActivityCfg& row, const ActivitiesArchiveInfo& record) {
    const ETaskState state = record.mActivitiesState;
    const bool claimed = state == ETaskState::GetAward;
    const bool finished = state == ETaskState::Finish;
    switch (row.mBtnActionType) {
    case BtnActionType::JumpTo: SetState_Look(); break;
    case BtnActionType::AcptReward:
        if (finished) SetState_Finish();
        else SetState_HasGetAward();
        break;
    case BtnActionType::OnlyShow:
        // The text is filled before the state is chosen, but only SetState_None leaves it visible.
        // With 3 of 10 done and the state neither Finish nor GetAward, the line built from 3 and
        // 10 is shown; once the state is Finish, the claim button takes its place.
        if (engine::Text* progress = mTextProgress.Get())
            progress->SetText(Tools::Text("Activities.Progress", record.mNumProgress, record.mDenProgress));
        if (claimed) SetState_HasGetAward();
        else if (finished) SetState_Finish();
        else SetState_None();
        break;
    case BtnActionType::JumpOrAcptReward:
        if (claimed) SetState_HasGetAward();
        else if (finished) SetState_Finish();
        else SetState_Look();
        break;
    default: break;
    }
}

// Sets all four controls on each call, so nothing from the previous state or activity stays
// visible. Each SetState method passes exactly one true.
void UIPActivities::ShowAction(bool look, bool claim, bool claimed, bool progress) {
    Tools::SetShown(mBtnLook.Get(), look);
    Tools::SetShown(mBtnGet.Get(), claim);
    Tools::SetShown(mBtnHasGet.Get(), claimed);
    Tools::SetShown(mTextProgress.Get(), progress);
}

void UIPActivities::SetState_Look() { ShowAction(true, false, false, false); }

void UIPActivities::SetState_Finish() { ShowAction(false, true, false, false); }

void UIPActivities::SetState_HasGetAward() {
    ShowAction(false, false, true, false);
    Tools::SetButtonEnabled(mBtnHasGet.Get(), false);
    Tools::SetGray(mBtnHasGet.Get());
}

void UIPActivities::SetState_None() { ShowAction(false, false, false, true); }

void UIPActivities::DoShowTextBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    for (UIActivityLeft* cell : mBtnList)
        if (cell && cell->gameObject() == clicked) {
            SelectActivity(cell, false);
            return;
        }
}

void UIPActivities::OnScrollbarBeginDrag(engine::PointerEventData&, engine::GameObject* dragged) {
    for (engine::Scrollbar* bar : {mScrollbarLeft.Get(), mScrollbarRight.Get()})
        if (bar && bar->gameObject() == dragged) SetBarSeen(bar, true);
}

void UIPActivities::OnScrollbarEndDrag(engine::PointerEventData&, engine::GameObject* dragged) {
    for (engine::Scrollbar* bar : {mScrollbarLeft.Get(), mScrollbarRight.Get()})
        if (bar && bar->gameObject() == dragged) SetBarSeen(bar, false);
}

void UIPActivities::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtn_back.Get()) {
        AnimationHide();
        return;
    }
    // The local shared pointer keeps the row alive through the branches below. That matters for
    // the jumps, which read mCond1 after AnimationHide, while hiding the page destroys the cells
    // that also hold the row.
    Row row = RowOf(mCurSelectButton.Get());
    if (!row) return;
    if (clicked == mBtnGet.Get()) {
        // Redrawn only when the claim reports success; on failure nothing is refreshed here and
        // the claim button stays.
        if (LogicActivities::instance().GetActivitiesAward(row->mId)) RefreshUI_Activity(row->mId);
    } else if (clicked == mBtnLook.Get()) {
        ShopPageServices& services = ShopPageServices::Current();
        switch (row->mBtnAction) {
        case BtnAction::Page_CharacterChoose:
            AnimationHide();
            services.JumpToCharacterChoose(static_cast<uint32_t>(row->mCond1));
            break;
        case BtnAction::Page_GunChoose:
            AnimationHide();
            services.JumpToGunChoose(static_cast<uint32_t>(row->mCond1));
            break;
        case BtnAction::Page_Pay:
            AnimationHide();
            services.ShowMoneyShoppingDiamondTab();
            break;
        default: break;
        }
    }
}

void UIPActivities::RefreshUI_Activity(uint32_t activityId) {
    UIActivityLeft* cell = GetActivityByTaskID(activityId);
    if (!cell) return;
    Row row = Rows().GetData(activityId);
    if (!row) return;
    // Stores a Row again, the exact type RowOf looks for, so later clicks on the cell use the
    // fresh table row.
    cell->pData(std::any(row));
    auto record = PlayerArchiveMgr::instance().GetActivitiesArchive(activityId);
    cell->OnSetTiShiGetAward(record && record->mActivitiesState == ETaskState::Finish);
    if (cell == mCurSelectButton.Get()) RefreshUI_ActivityDetail(row.get());
}

UIActivityLeft* UIPActivities::GetActivityByTaskID(uint32_t activityId) const {
    // Cells whose data isn't a Row, or is a null one, are skipped.
    for (UIActivityLeft* cell : mBtnList) {
        Row row = RowOf(cell);
        if (row && row->mId == activityId) return cell;
    }
    return nullptr;
}
