#pragma once

#include <cstdint>

/// One item of a gift pack.
class RewardUnit {
public:
    uint32_t pItemId() const { return itemId; }
    void pItemId(uint32_t v) { itemId = v; }
    uint32_t pItemNum() const { return itemNum; }
    void pItemNum(uint32_t v) { itemNum = v; }

    uint32_t itemId = 0;
    uint32_t itemNum = 0;
};
