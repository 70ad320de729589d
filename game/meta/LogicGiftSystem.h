#pragma once

#include <cstdint>
#include <vector>

#include "meta/EGiftID.h"

/// The gift packs: which page offers which pack, the main menu's pop-ups (five per run at most), the
/// purchase request of each pack, what each pack grants besides its configured goods, and what follows a
/// revive pack that was not bought. A granted pack is also kept as an item of its own id, which is how a
/// one-time pack counts as bought. Every grant runs in one save scope.
class LogicGiftSystem {
public:
    static constexpr int32_t MAX_POPGIFTPAGE_TIMES = 5;

    static LogicGiftSystem& instance();
    static bool isInstanceExist();
    /// Whether the id names a pack that is granted through GrantGift (10010 to 10019, 10021 to 10027).
    static bool IsGiftId(EGiftID gift);
    /// The page class of a pack, or none.
    static const char* PageOf(EGiftID gift);

    LogicGiftSystem();

    /// Whether the archive holds the pack's own item.
    bool IsEverBuy(EGiftID gift) const;
    /// Open the pack's page (10020 with its follow-up pack); the id, or None when nothing opened.
    EGiftID ShowGiftPage(EGiftID gift, EGiftID nextGift);
    /// The main menu's pop-up: the pack, or the switches' pack for None, or the first of the pop list not
    /// bought; None after five in this run or when none fits.
    EGiftID ShowGiftPageOnMainMenu(EGiftID giftId);
    /// The pack when never bought, else the first other one of the pop list never bought (counted as a
    /// pop-up), else None. Nothing calls it at present.
    EGiftID GetSuitableGift(EGiftID giftId);

    // The purchase requests: one-time packs are refused once bought; the others go through the fee system,
    // or are bought with diamonds (the prop, unlock-map, VIP and double-coin packs).
    bool RequestBuyNewPlayer();
    bool RequestBuyKiller();
    bool RequestBuyExperience();
    bool RequestBuyProp();
    bool RequestBuyHeroVel();
    bool RequestBuyAwesomeGun();
    bool RequestBuyInvincible();
    /// Always true.
    bool RequestBuyRevive();
    bool RequestBuyFirstRevive();
    bool RequestBuyUnlockMap();
    bool Request_Gun_LvToMax();
    bool Request_Character_LvToMax();
    bool Request_Skill_LvToMax();
    bool Request_Pet_LvToMax();
    bool Request_Vip_LvToMax();
    bool Request_BuyAllRandomReward();
    bool RequestBuyDoubleCoin();

    /// Grant a bought pack, then refresh the shop and resume a race.
    void GrantGift(EGiftID gift);
    /// The configured goods of a pack with their detail tip; false (nothing granted) without a gift item.
    bool NormalGrantHandle(EGiftID giftId);
    // The grant of each pack: its goods, its record and what it changes besides.
    void GrantNewPlayer();
    void GrantKiller();
    void GrantExperience();
    void GrantProp();
    void GrantHeroVel();
    void GrantAwesomeGun();
    void GrantInvincible();
    void GrantRevive();
    void GrantFirstRevive();
    void GrantUnlockMap();
    void GrantLvToMax_Gun();
    void GrantLvToMax_Chara();
    void GrantLvToMax_Skill();
    void GrantLvToMax_Pet();
    void GrantLvToMax_Vip();
    void GrantBuyAllRandomReward();
    void GrantBuyDoubleCoin();
    /// A pack page closed without a purchase: a revive pack ends the race as lost.
    void HandleBuyGiftFail(EGiftID gift);

    /// Main-menu pop-ups shown in this run.
    int32_t mPopTimes = 0;
    /// The packs the main menu offers in turn.
    std::vector<EGiftID> mMainMenuPopGiftIdList;

private:
    /// A one-time pack through the fee system: false once bought.
    bool RequestOnce(EGiftID gift);
    /// A pack bought with diamonds; true only when paid, with the tip.
    bool RequestWithDiamonds(EGiftID gift);
    bool RequestThroughFee(EGiftID gift);
    /// One item of the pack's own id, saved.
    bool Record(EGiftID gift);
    /// A character pack's after-steps: the achievement, the activity and the character page.
    void AfterCharacterPack(EGiftID gift, uint32_t characterId);
    /// A gun pack's after-steps: the achievement, the activity and the wallet.
    void AfterGunPack(uint32_t gunId);
    /// A revive pack: goods, record, wallet, then the revive.
    void GrantRevivePack(EGiftID gift);
    /// A level-to-maximum pack: goods, record (stop when refused), wallet, then the step.
    template <typename Step>
    void GrantLvToMax(EGiftID gift, Step&& step);
};
