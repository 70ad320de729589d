#pragma once

#include <cstdint>

#include "data/EItemType.h"
#include "foundation/EPayType.h"
#include "foundation/EPayResultCode.h"
#include "meta/LogicCurrencySystem.h"

/// The buy rules of the wallet: what an item costs in which currency, what happens when the balance is
/// short (the shortfall prompts), and the refund when the item cannot be added. A purchase and what it
/// buys are one save.
class LogicBuySystem {
public:
    /// The diamond price of the prop pack 10013.
    static constexpr int32_t GIFT_PROP_DIAMOND_PRICE = 10;
    /// What a purchase that attempted nothing gives (no member of EPayResultCode).
    static constexpr EPayResultCode NOTHING_DONE = EPayResultCode{};

    static LogicBuySystem& instance();
    static bool isInstanceExist();

    /// Whether the balance of the currency reaches payCount; false for a currency nothing is paid with.
    bool CanPay(EPayType type, uint32_t payCount) const;
    /// Price, pay and add the item; NOTHING_DONE for a count below 1 or a pay type the item does not take.
    EPayResultCode BuyItem(uint32_t itemID, EItemType itemType, int32_t count, EPayType payType);
    /// Pay the next revive of a race: 20 diamonds or 10000 coins times the revives so far plus one; short,
    /// the recharge prompt for the smallest pack with the caller's callback.
    EPayResultCode BuyReLive(EPayType payType, uint32_t m_HaveReLiveCnt, LogicCurrencySystem::Dele_ReChargeDlgHide callback);
    /// Pay 250 diamonds; grants nothing. Nothing calls it at present.
    EPayResultCode BuyUnlockAllMission(EPayType payType);
    /// Always NOTHING_DONE; nothing calls it.
    EPayResultCode UpgradeItem(uint32_t itemID, EItemType itemType, uint32_t lvRank, EPayType payType);
};
