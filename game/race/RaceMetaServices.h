#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/EItemType.h"
#include "data/ItemInfo.h"
#include "foundation/EPayResultCode.h"
#include "foundation/EPayType.h"

/// What the race asks of the meta-game above it (feature switches, VIP, gift packs, tasks and
/// achievements, buying, the reward popup). The meta-game installs its answers when it is built; until then every query gives its
/// default (off, 0, never bought) and every report goes nowhere, so a race runs on its own. Tests set
/// entries to watch the calls.
class RaceMetaServices {
public:
    /// The one table.
    static RaceMetaServices& Current();
    /// Back to the defaults.
    static void Reset();

    /// LogicSwitch::pShowLuckyChest: the lucky-chest feature is on (chests and prop boxes on the track).
    std::function<bool()> showLuckyChest;
    /// LogicBuySystem::BuyItem: price the item, take the payment and add the items; the buy system reports
    /// its own failures. Unset, nothing is bought.
    std::function<EPayResultCode(uint32_t itemId, EItemType type, uint32_t count, EPayType payType)> buyItem;

    /// One good of a reward popup: the item and its count.
    struct RewardItem {
        ItemInfoPtr mItemCfg;
        int32_t mItemCount = 0;
    };
    /// Reward00::Show: the reward popup with the title, the text and the goods (no on-hide callback, no pop
    /// of the next queued reward, show time None). Unset, nothing opens.
    std::function<void(const std::string& title, const std::string& text, const std::vector<RewardItem>& items)> showReward;
};
