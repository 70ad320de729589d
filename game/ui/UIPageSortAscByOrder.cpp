/*
 * Orders pages from back to front by a chain of criteria in which the first difference decides:
 * stage, layer, modal, always-on-top, then sorting order. Compare ranks two pages by their own
 * settings; CompareTips ranks the current tips page by the settings of the page it depends on.
 */
#include "ui/UIPageSortAscByOrder.h"

#include "ui/PageLayerHelper.h"
#include "ui/PageStageHelper.h"
#include "ui/TipsData.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"
#include "ui/UITipsPageCore.h"

namespace {
// Refresh a page's cached sort indexes when its settings name another stage or layer.
void RefreshSortCache(UIPageCore* page) {
    // The index is looked up again only on a change, and the stage or layer is stored with it so
    // that the two stay in step.
    const UIPageInterface& s = page->Settings();
    if (page->pStageSorting() != s.pPageStage()) {
        page->pStageSorting(s.pPageStage());
        page->pStageSortIndex(PageStageHelper::PageStage2SortIndex(s.pPageStage()));
    }
    if (page->pLayerSorting() != s.pPageLayer()) {
        page->pLayerSorting(s.pPageLayer());
        page->pLayerSortIndex(PageLayerHelper::PageLayer2SortIndex(s.pPageLayer()));
    }
}
}  // namespace

int32_t UIPageSortAscByOrder::Compare(UIPageCore* a, UIPageCore* b) const {
    if (a == b) return 0;
    // A null page sorts before any real one.
    if (!a) return -1;
    if (!b) return 1;
    RefreshSortCache(a);
    RefreshSortCache(b);
    // Only the sign matters: indexes 3 and 1 give 2, which puts a after b.
    if (a->pStageSortIndex() != b->pStageSortIndex()) return a->pStageSortIndex() - b->pStageSortIndex();
    if (a->pLayerSortIndex() != b->pLayerSortIndex()) return a->pLayerSortIndex() - b->pLayerSortIndex();
    bool aModal = a->Settings().pModal();
    bool bModal = b->Settings().pModal();
    // With stage and layer equal, a modal page comes after a non-modal one, whatever their sorting
    // orders.
    if (aModal != bModal) return aModal ? 1 : -1;
    bool aTop = a->Settings().pAlwaysOnTop();
    bool bTop = b->Settings().pAlwaysOnTop();
    if (aTop != bTop) return aTop ? 1 : -1;
    if (a->pSortingOrder() < b->pSortingOrder()) return -1;
    if (a->pSortingOrder() > b->pSortingOrder()) return 1;
    return 0;
}

// Gives settings only for the tips page that is current in UISystem; any other page, null
// included, yields null.
UIPageInterface* UIPageSortAscByOrder::DependSettings(UIPageCore* tipsPage) {
    auto* tips = dynamic_cast<UITipsPageCore*>(tipsPage);
    if (!tips || tips != UISystem::pTipsData().GetCurTips()) return nullptr;
    return tips->pDependInterface();
}

int32_t UIPageSortAscByOrder::CompareTips(UIPageCore* t, UIPageCore* o) const {
    if (t == o || !t) return 0;
    UIPageInterface* depend = DependSettings(t);
    // Zero here means there is nothing to rank by, not that the two pages are equal.
    if (!depend) return 0;
    if (!o) return 1;
    if (t->pStageSortIndex() != o->pStageSortIndex() || t->pLayerSortIndex() != o->pLayerSortIndex()) return -1;
    const UIPageInterface& d = *depend;
    const UIPageInterface& other = o->Settings();
    if (d.pModal() != other.pModal()) return d.pModal() ? 1 : -1;
    if (d.pAlwaysOnTop() != other.pAlwaysOnTop()) return d.pAlwaysOnTop() ? 1 : -1;
    // With equal flags the tips page still ranks higher, so it lands after the page it is compared
    // with.
    return 1;
}
