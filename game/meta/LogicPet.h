#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "foundation/EPayType.h"
#include "meta/UpgradePrice.h"

class PetCfg;

/// The pet screen's logic: summons for coins (ranks 1 and 2) or diamonds (ranks 3 and 4, every fourth one a
/// sure rank 4), the exchange of fragment pets, equipping, raising a pet's level for coins and monster souls,
/// the level-to-max pack's grant, the pet count of the achievements, the screen's panel and the pet system's
/// lock flag, and leaving the screen. Everything it changes lives in the save archive.
class LogicPet {
public:
    static constexpr const char* PAGE_NAME = "UIPPet";
    static constexpr const char* RANK_PATH = "QyxUI/Res/Gun/Rank_";
    /// The diamond summons until the sure rank 4, after one.
    static constexpr uint32_t TOP_RANK_COUNTDOWN = 3;
    /// The wait between two free summons.
    static constexpr uint32_t FREE_PET_WAIT_SECONDS = 4 * 3600;

    static LogicPet& instance();
    static bool isInstanceExist();

    /// A drawn pet bought for coins or diamonds (an owned one gains a level); its id, 0 when nothing was
    /// bought. A diamond summon moves the countdown in the same save.
    uint32_t BuyRamdomPet(EPayType payType);
    /// A fragment pet bought for its fragments.
    bool ExchangePet(uint32_t curSelectPetId);
    /// Equip an owned pet ("Cur_Pet_ID", flushed).
    bool ChangeEquipPet(uint32_t curSelectPetId);
    /// The rank badge's sprite path; empty above rank 4.
    static std::string GetPetRankPath(uint32_t rank);
    /// One level for coins and monster souls, paid with the level in one save.
    bool UpPetParamLevel(uint32_t curSelectPetId);
    /// The coin and soul prices of the step from level L.
    static uint32_t CoinPrice(const PetCfg& cfg, uint32_t level);
    static uint32_t SoulPrice(const PetCfg& cfg, uint32_t level);
    /// The time of the next free summon at now. A stored time further ahead than one wait (the clock was
    /// set back) is brought to now + one wait and stored, so a changed clock never blocks it for longer.
    uint32_t FreePetNextTime(uint32_t now);
    /// The free summon at now: a pet drawn with the coin odds is added and the next time stored, both in one
    /// save, so a crash never spends the summon without the pet. No charge, no countdown, no achievement.
    /// The pet's id; 0 before the time or with no pet to give (nothing spent).
    uint32_t ClaimFreePet(uint32_t now);
    /// Ask for the level-to-max pack for the pet.
    bool UpPetParamLevel_ToMax(uint32_t curSelectPetId);
    /// The level-to-max pack's grant for curSelectId.
    void GrantToMax();
    /// Every pet record of the archive.
    uint32_t GetPetCnt() const;
    /// The sums of the level prices from curLv to maxLv. Nothing calls them.
    static uint32_t GetLvMaxCost_Coin(const PetCfg& cfg, uint32_t curLv, uint32_t maxLv);
    static uint32_t GetLvMaxCost_KillCnt(const PetCfg& cfg, uint32_t curLv, uint32_t maxLv);

    /// Back: from the main panel off the screen, from the others back to the main panel.
    void Return();
    /// The shown pet screen and top bar hide.
    void AnimationHideUI();
    void AnimationJumpToMissionChoose();
    void OnBlockOPFinish_ToMissionChoose(const std::any& userData);
    void OnBlockOPFinish_ToMainMenu(const std::any& userData);
    void AddGestureListener() { mAddedGestureListener = true; }
    void RemoveGestureListener() { mAddedGestureListener = false; }

    int32_t pPageState() const { return mPageState; }
    void pPageState(int32_t value) { mPageState = value; }
    bool pIsLockPetSystem() const { return mIsLockPetSystem; }
    void pIsLockPetSystem(bool value) { mIsLockPetSystem = value; }

    /// The turntable "MainPetRataStage" the pet screen places its model under.
    engine::Handle<engine::Transform> petCenterTrans;
    bool mAddedGestureListener = false;
    /// 0 the main panel, 1 the summon panel, 2 the pet list.
    int32_t mPageState = 0;
    bool mIsLockPetSystem = true;
    /// The levels the last level-to-max grant added.
    uint32_t LvToMax_LvCnt = 0;
    /// The pet a pending level-to-max grant is for.
    uint32_t curSelectId = 0;
};
