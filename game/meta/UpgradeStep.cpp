/*
 * Takes the price of an upgrade from the wallet and runs the upgrade itself inside one save scope.
 * Pay charges diamonds for the Diamond pay type and coins for every other, and calls raise only
 * after the wallet accepted the charge.
 */
#include "meta/UpgradeStep.h"

#include <algorithm>
#include <limits>

#include "foundation/SimpleLSManager.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCurrencySystem.h"

bool UpgradeStep::Pay(const UpgradePrice& price, EUpdateSource source, const std::function<void()>& raise) {
    SimpleLSManager::SaveScope scope;
    LogicCurrencySystem& wallet = LogicCurrencySystem::instance();
    // Negative for a payable price; 0, for a free or too large price, counts as not paid and leads
    // to the prompt.
    const int32_t change = price.Change();
    bool paid = change != 0 && LogicBuySystem::instance().CanPay(price.mPayType, price.mCount) &&
                (price.mPayType == EPayType::Diamond ? wallet.ConsumeDiamon(source, change) : wallet.ConsumeCoin(source, change));
    if (!paid) {
        ShowShortage(price);
        return false;
    }
    raise();
    return true;
}

void UpgradeStep::ShowShortage(const UpgradePrice& price) {
    // The prompt takes a signed count, so 3000000000 is shown as 2147483647 instead of turning
    // negative.
    const auto shown = static_cast<int32_t>(std::min<uint32_t>(price.mCount, std::numeric_limits<int32_t>::max()));
    LogicCurrencySystem::instance().ShowReChargePrompt(EBuyTargetType::Upgrade, 0, price.mPayType, shown, nullptr);
}
