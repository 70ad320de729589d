/*
 * Turns a row's coin and diamond values into one award, then grants it and shows it in the reward
 * popup. Of picks the currency, and Pay works only on the amount stored then. ShowFinishTip is
 * independent of both and needs no award.
 */
#include "meta/QuestAward.h"

#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"

std::optional<QuestAward> QuestAward::Of(int32_t coin, int32_t diamond) {
    // Testing above 0 before the cast keeps a negative value from becoming a huge unsigned amount.
    // With 100 coins and 5 diamonds the award is 5 diamonds and no coins.
    if (diamond > 0) return QuestAward{EItemType::Diamond, static_cast<uint32_t>(diamond)};
    if (coin > 0) return QuestAward{EItemType::Coin, static_cast<uint32_t>(coin)};
    return std::nullopt;
}

bool QuestAward::ShowFinishTip(std::string_view key, const MetaSlot<void(bool pending)>& defer) {
    if (MetaPages::CurrentState().empty() || MetaPages::InRace()) {
        defer(true);
        return false;
    }
    MetaTips::Show(key);
    return true;
}

void QuestAward::Pay(EUpdateSource source, bool flush) const {
    bool diamonds = mMoneyType == EItemType::Diamond;
    LogicCurrencySystem::instance().InnerGrant(source, mMoneyType, static_cast<int32_t>(mAmount), flush);
    // The popup line needs an item, so the currency is translated to the item that stands for it.
    uint32_t itemId = diamonds ? PlayerArchiveMgr::DIAMOND_ITEM_ID : PlayerArchiveMgr::COIN_ITEM_ID;
    std::vector<Reward00::Item> items{Reward00::Item(ItemSystem::instance().GetItemInfo(itemId), mAmount)};
    Reward00::instance().Show(MetaTips::Text("GetTaskAward.Title"),
                              MetaTips::Text(diamonds ? "GetTaskAward.Diamond" : "GetTaskAward.Coin", {mAmount}), items,
                              nullptr, false, Reward00::EShowTime::None);
}
