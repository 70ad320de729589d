#pragma once

#include <cstdint>

#include "data/ItemInfo.h"

/// One entry of a gift pack's contents: the item and how many the pack gives.
class GiftRewardItem {
public:
    GiftRewardItem() = default;
    GiftRewardItem(ItemInfoPtr item, int32_t count) : rewardItem(std::move(item)), rewardCount(count) {}

    const ItemInfoPtr& pRewardItem() const { return rewardItem; }
    void pRewardItem(ItemInfoPtr item) { rewardItem = std::move(item); }
    int32_t pRewardCount() const { return rewardCount; }
    void pRewardCount(int32_t count) { rewardCount = count; }

    ItemInfoPtr rewardItem;
    int32_t rewardCount = 0;
};
