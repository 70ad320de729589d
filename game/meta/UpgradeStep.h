#pragma once

#include <functional>

#include "meta/EUpdateSource.h"
#include "meta/UpgradePrice.h"

/// One upgrade step paid in coins or diamonds: the price checked and taken, and what it buys, in one save,
/// so a crash never keeps the payment without the level; short of money, the shortage prompt and nothing
/// changes.
class UpgradeStep {
public:
    /// True when the price was taken and raise ran.
    static bool Pay(const UpgradePrice& price, EUpdateSource source, const std::function<void()>& raise);
    /// The shortage prompt for the price.
    static void ShowShortage(const UpgradePrice& price);
};
