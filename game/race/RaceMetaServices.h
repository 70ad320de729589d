#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/EItemType.h"
#include "data/ItemInfo.h"
#include "data/config/EAchievementType.h"
#include "data/config/EDailyTaskType.h"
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
    /// LogicBuySystem::BuyReLive: pay the next revive (it opens the recharge prompt itself when short).
    /// Unset, nothing is paid.
    std::function<EPayResultCode(EPayType payType, uint32_t revivesUsed)> buyReLive;

    /// LogicSwitch::pShowPet and LogicSwitch::pEndlessBtnShow: the unlock notices of those features.
    std::function<bool()> showPet;
    std::function<bool()> endlessBtnShow;
    /// LogicVIP::getCurrentVipLevel, 0 to 4.
    std::function<int32_t()> vipLevel;
    /// LogicGiftSystem::IsEverBuy: the player owns the pack.
    std::function<bool(uint32_t packId)> isEverBuy;
    /// LogicGiftSystem::ShowGiftPage: the pack's page; the pack id when it opened, else 0.
    std::function<uint32_t(uint32_t packId, uint32_t followPackId)> showGiftPage;
    /// LogicTask::CheckAndFinishTask and LogicAchievement::CheckAndFinishAchievement.
    std::function<void(EDailyTaskType type, uint32_t count, bool save)> checkAndFinishTask;
    std::function<void(EAchievementType type, uint32_t count, bool save)> checkAndFinishAchievement;
    /// LogicPet::mIsLockPetSystem and LogicSkill::mIsLockSkillSystem, read and cleared.
    std::function<bool()> petSystemLocked;
    std::function<void()> unlockPetSystem;
    std::function<bool()> skillSystemLocked;
    std::function<void()> unlockSkillSystem;
};
