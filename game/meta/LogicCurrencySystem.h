#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "data/EItemType.h"
#include "foundation/EPayType.h"
#include "meta/EFeePointID.h"
#include "meta/EFeeResultCode.h"
#include "meta/EUpdateSource.h"
#include "ui/EBuyTargetType.h"
#include "ui/ISysMsgDlg.h"

/// The currency moves of the wallet: spending and granting coins, diamonds, crystals and chests through
/// the save archive, the shortfall prompts (the recharge prompt for diamonds, the diamond-to-coin
/// exchange for coins), the exchange formula and the grant of a bought coin or diamond pack. It keeps no
/// balance of its own; every change runs in a save scope.
class LogicCurrencySystem : public ISysMsgDlg {
public:
    /// The diamonds one watched rewarded video grants where a page offers one.
    static constexpr int32_t AD_REWARD_DIAMOND_NUM = 5;

    /// The message ids of the two dialogs this opens.
    class MsgID {
    public:
        static constexpr int32_t DiamondExChangeCoin = 1;
        static constexpr int32_t BuyDiamond = 2;
    };

    /// The exchange dialog's data: the diamonds to pay and the coins to receive.
    class ExChangeParam {
    public:
        ExChangeParam(int32_t diamond, int32_t coin) : diamondNum(diamond), coinNum(coin) {}
        int32_t pDiamondNum() const { return diamondNum; }
        int32_t pCoinNum() const { return coinNum; }

        int32_t diamondNum = 0;
        int32_t coinNum = 0;
    };

    /// Told how the recharge prompt closed; the result is not read.
    using Dele_ReChargeDlgHide = std::function<bool(EFeeResultCode code, const std::any& userData)>;

    static LogicCurrencySystem& instance();
    static bool isInstanceExist();

    /// Spend coins: a negative count only (else false, nothing changes); false for a shortfall. Saves and
    /// refreshes the main menu's wallet.
    bool ConsumeCoin(EUpdateSource src, int32_t count);
    /// The same for diamonds.
    bool ConsumeDiamon(EUpdateSource src, int32_t count);
    /// Spend crystals (negative count only); saves, no wallet refresh.
    bool ConsumeCrystal(EUpdateSource src, int32_t count);
    /// Spend chests (negative count only); saves, no wallet refresh.
    bool ConsumeChest(EUpdateSource src, int32_t count);
    /// Grant coins or diamonds, saving when asked; true for those two kinds even when the archive refused
    /// (no caller reads it), false for any other kind (nothing changes).
    bool InnerGrant(EUpdateSource src, EItemType moneyType, int32_t count, bool flush);
    /// The shortfall prompt: for diamonds the recharge prompt offering the pack that covers the gap (or, with
    /// the confirm-dialog switch, that pack requested at once), for coins the exchange dialog; nothing for a
    /// price below 0 or another pay type.
    void ShowReChargePrompt(EBuyTargetType target, uint32_t itemID, EPayType payType, int32_t price,
                            Dele_ReChargeDlgHide callback);
    /// The exchange dialog for a coin gap, or the diamond-pack dialog when the diamonds do not reach it;
    /// price is not read.
    void ShowCoinsExChargePrompt(uint32_t coinGapNum, int32_t price);
    /// The diamonds charged for that many coins.
    static uint32_t CalculateDiamondToCoin(uint32_t coinNum);
    /// The paid pack that covers a shortfall; UnKnow for another pay type.
    static EFeePointID GetNearFee(EPayType paytype, uint32_t gapPrice);
    /// The money shop's coin pack bought with diamonds: the exchange dialog, or the diamond-pack dialog.
    void ExChangeCoin(EUpdateSource src, EFeePointID feePointID);
    /// ExChangeCoin; always true.
    bool ReChargeCoin(EUpdateSource src, EFeePointID feePointID);
    /// Request the diamond pack (granted at once); always true.
    bool ReChargDiamond(EUpdateSource src, EFeePointID feePointID);
    /// The two dialogs' answers: only BUY acts. Always true.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// Grant a bought coin or diamond pack, doubled on the first currency pack ever.
    void RechargeGrantCurrency(EFeePointID feePointID);

private:
    bool Consume(uint32_t itemId, int32_t count, bool refreshWallet);
    void ShowExchangeDialog(uint32_t diamonds, uint32_t coins);
    void ShowBuyDiamondDialog(uint32_t missingDiamonds);
};
