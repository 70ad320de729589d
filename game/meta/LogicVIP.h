#pragma once

#include <cstdint>

#include "meta/EVipLevel.h"

/// The VIP grade, 0 to 4, from the purchase total rounded up to a multiple of 100 (thresholds 200, 800,
/// 1500 and 3000), and what a new grade changes at once: the endless-ticket cap and the VIP page. The grade
/// never goes down; it lives in the save archive.
class LogicVIP {
public:
    static constexpr int32_t MAX_VIP_LV = 4;

    static LogicVIP& instance();
    static bool isInstanceExist();

    /// The stored grade is above 0.
    bool isVIP() const;
    /// The stored grade when it is 0 to 4, else 0.
    EVipLevel getCurrentVipLevel() const;
    /// The purchase total a grade needs (levels 1 to 4); 0 for another value.
    static int32_t getVipConsume(EVipLevel level);
    /// The grade the purchase total reaches.
    EVipLevel GetArriveVipLevel() const;
    /// Raise the stored grade to the reached one, with the ticket cap and the VIP page; true when it rose.
    bool UpgradeVipLevel();
    /// The hundreds still missing to the next threshold; 0 at the top or when reached.
    int32_t GetUpgradeNeedMoney() const;
    /// The VIP page's offer of the top grade: the pack 10025 for diamonds. False only when bought before.
    bool UpgradeVipLevel_ToMax();
    /// The top grade, granted by the pack 10025; the purchase total stays.
    void GrantToMax();

private:
    /// The endless-ticket cap of the grade stored and saved when it changed.
    void ApplyTicketCap(uint32_t cap);
    /// The VIP page made (hidden) when missing, refreshed when shown.
    void RefreshVipPage();
};
