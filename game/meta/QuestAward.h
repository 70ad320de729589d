#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/EItemType.h"
#include "meta/EUpdateSource.h"
#include "meta/MetaSlot.h"

/// What claiming a finished achievement or daily task pays: the row's diamonds when above 0, else its coins
/// when above 0; a row with neither cannot be claimed. Also the finish tip they share, held back in a race.
class QuestAward {
public:
    /// The award of a row's coin and diamond values; none when neither is above 0.
    static std::optional<QuestAward> Of(int32_t coin, int32_t diamond);
    /// The finish tip of the key now, or, during a race or before the first game state, the main menu's
    /// deferred flag; true when the tip was shown.
    static bool ShowFinishTip(std::string_view key, const MetaSlot<void(bool pending)>& defer);

    /// Grant the amount (unsaved unless flush) and open the reward popup with one line of it.
    void Pay(EUpdateSource source, bool flush) const;

    EItemType mMoneyType = EItemType::Coin;
    uint32_t mAmount = 0;
};
