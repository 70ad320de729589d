#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/UIPageSortAscByOrder.h"

class UIPageCore;
class UIFullScreenBlock;

/// Keeps every live page in one list sorted back to front, writes that order into the pages' sibling
/// indexes and places the one modal backdrop directly under the frontmost visible modal page.
class PageController {
public:
    /// Append a page; false for none or a page already listed.
    bool Atom_AddToPageList(UIPageCore* page);
    /// Remove a page; whether it was listed (false for none).
    bool Atom_DelFromPageList(UIPageCore* page);
    /// In front of every other page of its stage and layer (within its modality and always-on-top class).
    void BringPageToFront(UIPageCore* page);
    /// Behind every other page of its stage and layer (within its class).
    void SendPageToBack(UIPageCore* page);
    /// Directly in front of other, when both share stage and layer.
    void BringPageToOtherFront(UIPageCore* page, UIPageCore* other);
    void SortAllPage();
    /// Number the pages 0..n-1 in list order, as order numbers and sibling indexes, and re-attach the backdrop.
    void DistributeGUIDepth(std::vector<engine::Handle<UIPageCore>>& list);
    /// Stable insertion sort by the comparison.
    static void PageSort_Insert(std::vector<engine::Handle<UIPageCore>>& list, const UIPageSortAscByOrder& comparison);
    /// Lift the current rect-tip page over the pages its own page outranks.
    static void TipsPageSort_Insert(std::vector<engine::Handle<UIPageCore>>& list,
                                    const UIPageSortAscByOrder& comparison);
    /// The frontmost visible modal page, or none.
    UIPageCore* GetTopModalPage();
    /// How many listed pages are visible and modal.
    int32_t GetModalPageCnt();
    std::vector<UIPageCore*> GetAllModalPage();
    /// Attach the backdrop to the top modal page, or destroy it when there is none.
    void RefreshFullScreenBlock();
    /// Fade the backdrop out when no visible modal page is left.
    void FadeOutFullScreenBlock(float fadeTime);
    void FadeInFullScreenBlock(float fadeTime);
    void CreateFullScreenBlock();
    void DestroyFullScreenBlock();
    /// Put the backdrop directly under the page (created when missing) and show it with the page.
    void AttachFullScreenBlock(UIPageCore* page);
    /// OnTick of every listed page, shown or not, in list order.
    void UpdateAll(float deltaTime);

    /// The listed pages, back to front (gone pages skipped).
    std::vector<UIPageCore*> Pages() const;
    /// The backdrop, or none.
    UIFullScreenBlock* pFullScreenBlock() const;

private:
    void Resort();
    void DropGonePages();

    UIPageSortAscByOrder m_PageOrder;
    std::vector<engine::Handle<UIPageCore>> m_UIPageList;
    engine::Handle<UIFullScreenBlock> m_FullScreenBlock;
};
