/*
 * Ranks page layers through a table built on first use, from 1 for Background to 5 for MsgDlg; an
 * unlisted value gets 0, behind them.
 */
#include "ui/PageLayerHelper.h"

#include <map>

int32_t PageLayerHelper::PageLayer2SortIndex(EPageLayer layer) {
    static const std::map<EPageLayer, int32_t> mFormMode2SortIndex = {
        {EPageLayer::Background, 1}, {EPageLayer::Normal, 2}, {EPageLayer::Popup, 3},
        {EPageLayer::Guide, 4},      {EPageLayer::MsgDlg, 5},
    };
    auto it = mFormMode2SortIndex.find(layer);
    return it != mFormMode2SortIndex.end() ? it->second : 0;
}
