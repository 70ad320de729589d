/*
 * Ranks page stages through a table built on first use, so Urgency, with the highest enum value,
 * 6, ranks only third; an unlisted value gets 0, behind the rest.
 */
#include "ui/PageStageHelper.h"

#include <map>

int32_t PageStageHelper::PageStage2SortIndex(EPageStage stage) {
    // Urgency stands between Normal and Block, not last.
    static const std::map<EPageStage, int32_t> mStage2SortIndex = {
        {EPageStage::Scene, 1},    {EPageStage::Normal, 2},    {EPageStage::Urgency, 3},
        {EPageStage::Block, 4},    {EPageStage::Loading, 5},   {EPageStage::FloatTips, 6},
        {EPageStage::OutFocus, 7},
    };
    auto it = mStage2SortIndex.find(stage);
    return it != mStage2SortIndex.end() ? it->second : 0;
}
