/*
 * Holds the live pages as one list from back to front and turns each change of order into a full
 * pass: gone pages are dropped, the list is sorted, the pages are renumbered from 0 and UISystem
 * is told. A move only writes a new order number into the page and leaves the rest to that pass.
 * The modal backdrop follows from the same list, attached under the last visible modal page once
 * the numbers are written. Adding and removing pages touch the list alone, so the order and the
 * backdrop stay as they were until a later call.
 */
#include "ui/PageController.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Tools.h"
#include "ui/UIFullScreenBlock.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

namespace {
// Both pages are dereferenced unchecked, so the list loops that call this drop gone pages first.
bool SameStageAndLayer(UIPageCore* a, UIPageCore* b) {
    return a->Settings().pPageStage() == b->Settings().pPageStage() &&
           a->Settings().pPageLayer() == b->Settings().pPageLayer();
}
}  // namespace

void PageController::DropGonePages() {
    std::erase_if(m_UIPageList, [](const engine::Handle<UIPageCore>& h) { return !h.Get(); });
}

// The page goes to the end whatever its stage or layer; only a sort puts it in its place.
bool PageController::Atom_AddToPageList(UIPageCore* page) {
    if (!page) return false;
    DropGonePages();
    for (auto& h : m_UIPageList)
        if (h.Get() == page) return false;
    m_UIPageList.emplace_back(page);
    return true;
}

bool PageController::Atom_DelFromPageList(UIPageCore* page) {
    if (!page) return false;
    auto it = std::find_if(m_UIPageList.begin(), m_UIPageList.end(),
                           [page](const engine::Handle<UIPageCore>& h) { return h.Get() == page; });
    if (it == m_UIPageList.end()) return false;
    m_UIPageList.erase(it);
    return true;
}

// The steps depend on each other: numbering follows list order, so it must come after the sort,
// and UISystem is called once both are done.
void PageController::Resort() {
    SortAllPage();
    DistributeGUIDepth(m_UIPageList);
    UISystem::OnAfterSortAllPage();
}

// The page gets one more than the highest order in its stage and layer: with others at 2 and 5, a
// page at 3 gets 6. A page already above them keeps its number, and Resort then closes the gaps.
void PageController::BringPageToFront(UIPageCore* page) {
    if (!page) return;
    DropGonePages();
    int32_t m = 0;
    for (auto& h : m_UIPageList) {
        UIPageCore* other = h.Get();
        if (other != page && SameStageAndLayer(other, page)) m = std::max(m, other->pSortingOrder());
    }
    if (page->pSortingOrder() < m + 1) page->pSortingOrder(m + 1);
    Resort();
}

// The minimum starts at 0, so after a renumbering, when no listed page is below 0, the page gets
// -1. Resort turns that back into a number from 0 up.
void PageController::SendPageToBack(UIPageCore* page) {
    if (!page) return;
    DropGonePages();
    int32_t m = 0;
    for (auto& h : m_UIPageList) {
        UIPageCore* other = h.Get();
        if (other != page && SameStageAndLayer(other, page)) m = std::min(m, other->pSortingOrder());
    }
    if (page->pSortingOrder() > m - 1) page->pSortingOrder(m - 1);
    Resort();
}

void PageController::BringPageToOtherFront(UIPageCore* page, UIPageCore* other) {
    if (!page || !other || !SameStageAndLayer(page, other)) return;
    DropGonePages();
    page->pSortingOrder(other->pSortingOrder() + 1);
    Resort();
}

// The tip pass moves pages within an already sorted list, so it has to run second.
void PageController::SortAllPage() {
    DropGonePages();
    PageSort_Insert(m_UIPageList, m_PageOrder);
    TipsPageSort_Insert(m_UIPageList, m_PageOrder);
}

void PageController::PageSort_Insert(std::vector<engine::Handle<UIPageCore>>& list,
                                     const UIPageSortAscByOrder& comparison) {
    for (size_t i = 1; i < list.size(); ++i) {
        engine::Handle<UIPageCore> moving = list[i];
        size_t j = i;
        // Only a strictly smaller page moves past its neighbour, which leaves equal pages in their
        // earlier order.
        while (j > 0 && comparison.Compare(moving.Get(), list[j - 1].Get()) < 0) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = moving;
    }
}

void PageController::TipsPageSort_Insert(std::vector<engine::Handle<UIPageCore>>& list,
                                         const UIPageSortAscByOrder& comparison) {
    // Walking from the end means a tip swapped forward lands among places already visited and
    // isn't handled twice. It stops at the first neighbour it doesn't outrank.
    for (size_t i = list.size(); i-- > 0;) {
        UIPageCore* tip = list[i].Get();
        if (!tip || !UIPageSortAscByOrder::DependSettings(tip)) continue;
        size_t j = i;
        while (j + 1 < list.size() && comparison.CompareTips(tip, list[j + 1].Get()) > 0) {
            std::swap(list[j], list[j + 1]);
            ++j;
        }
    }
}

// Overwriting the order numbers keeps them from growing with each move to the front. The index
// advances for live pages only, so there are no gaps.
void PageController::DistributeGUIDepth(std::vector<engine::Handle<UIPageCore>>& list) {
    UIPageCore* topModal = nullptr;
    int32_t index = 0;
    for (auto& h : list) {
        UIPageCore* page = h.Get();
        if (!page) continue;
        page->pSortingOrder(index);
        page->pSiblingIndex(index);
        if (page->Settings().pModal() && page->pVisible()) topModal = page;
        ++index;
    }
    // Attached after the loop because the backdrop takes its place from the page's final sibling
    // index. Without a modal page an existing backdrop is left alone here; RefreshFullScreenBlock
    // is what removes it.
    if (topModal) AttachFullScreenBlock(topModal);
}

UIPageCore* PageController::GetTopModalPage() {
    for (size_t i = m_UIPageList.size(); i-- > 0;) {
        UIPageCore* page = m_UIPageList[i].Get();
        if (page && page->pVisible() && page->Settings().pModal()) return page;
    }
    return nullptr;
}

int32_t PageController::GetModalPageCnt() {
    int32_t count = 0;
    for (auto& h : m_UIPageList)
        if (UIPageCore* page = h.Get(); page && page->pVisible() && page->Settings().pModal()) ++count;
    return count;
}

std::vector<UIPageCore*> PageController::GetAllModalPage() {
    std::vector<UIPageCore*> out;
    for (auto& h : m_UIPageList)
        if (UIPageCore* page = h.Get(); page && page->pVisible() && page->Settings().pModal()) out.push_back(page);
    return out;
}

void PageController::CreateFullScreenBlock() {
    auto* rt = engine::RectTransform::Create("UIFullScreenBlock");
    auto* go = rt->gameObject();
    go->SetLayer(UISystem::UILayer());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalRotation(engine::Quaternion::Identity());
    rt->SetLocalScale(engine::Vector3::One());
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::Image>();
    auto* block = go->AddComponent<UIFullScreenBlock>();
    // Hidden until ShowWithPage gives it a page to stand behind.
    block->Hide();
    m_FullScreenBlock = engine::Handle<UIFullScreenBlock>(block);
}

void PageController::DestroyFullScreenBlock() {
    if (auto* block = m_FullScreenBlock.Get()) block->DestroyObject();
    // With the handle cleared, the next attach builds a new backdrop.
    m_FullScreenBlock.Reset();
}

void PageController::AttachFullScreenBlock(UIPageCore* page) {
    if (!page) return;
    if (!m_FullScreenBlock.Get()) CreateFullScreenBlock();
    UIFullScreenBlock* block = m_FullScreenBlock.Get();
    auto* blockRt = block->pRectTransform();
    auto* pageRt = page->pRectTransform();
    if (blockRt->Parent() != pageRt->Parent()) blockRt->SetParent(pageRt->Parent(), false);
    blockRt->SetSiblingIndex(pageRt->GetSiblingIndex());
    // Moving the backdrop up from below can let the page slide down one place: backdrop 1 and page
    // 4 become page 3 and backdrop 4. The second call then takes index 3 and puts the backdrop
    // under the page again.
    if (pageRt->GetSiblingIndex() < blockRt->GetSiblingIndex()) blockRt->SetSiblingIndex(pageRt->GetSiblingIndex());
    block->ShowWithPage(page);
}

void PageController::RefreshFullScreenBlock() {
    if (UIPageCore* top = GetTopModalPage())
        AttachFullScreenBlock(top);
    else
        DestroyFullScreenBlock();
}

void PageController::FadeOutFullScreenBlock(float fadeTime) {
    // Another visible modal page still needs the backdrop.
    if (GetModalPageCnt() > 0) return;
    if (auto* block = m_FullScreenBlock.Get()) block->FadeOut(fadeTime);
}

void PageController::FadeInFullScreenBlock(float fadeTime) {
    if (auto* block = m_FullScreenBlock.Get()) block->FadeIn(fadeTime);
}

void PageController::UpdateAll(float deltaTime) {
    // The length is read anew each step: a tick may create or delete pages.
    for (size_t i = 0; i < m_UIPageList.size(); ++i)
        if (UIPageCore* page = m_UIPageList[i].Get()) page->OnTick(deltaTime);
}

std::vector<UIPageCore*> PageController::Pages() const {
    std::vector<UIPageCore*> out;
    for (auto& h : m_UIPageList)
        if (UIPageCore* page = h.Get()) out.push_back(page);
    return out;
}

UIFullScreenBlock* PageController::pFullScreenBlock() const { return m_FullScreenBlock.Get(); }
