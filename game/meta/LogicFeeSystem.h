#pragma once

#include <functional>
#include <string>

#include "meta/EFeePointID.h"
#include "meta/EFeeResultCode.h"

/// The one entry of every completed purchase of a paid good. There is no store of real money: a request
/// completes at once, and its result adds the good's price to the purchase total, grants the good, raises
/// the VIP grade and plays the reward sound, all in one save.
class LogicFeeSystem {
public:
    /// Told the next result once; the answer is not read.
    using NotifyResponseFee = std::function<bool(EFeePointID fee, EFeeResultCode code, const std::string& msg)>;

    static LogicFeeSystem& instance();
    static bool isInstanceExist();

    /// Buy a coin, diamond or gift pack: completed at once (ResponseFee with FeeSucc before this returns);
    /// false, nothing done, for an id without an item of those kinds.
    bool RequestFee(EFeePointID feePointId);
    /// The result of a purchase.
    void ResponseFee(EFeePointID feePointId, EFeeResultCode resultCode, const std::string& resultMsg);

    /// The one-shot listener of the next result; nothing sets it at present.
    NotifyResponseFee mNotifyFeeResult;
};
