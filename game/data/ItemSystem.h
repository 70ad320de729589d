#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemInfoDict.h"
#include "data/config/AchievementCfgCollector.h"
#include "data/config/ActivityCfgCollector.h"
#include "data/config/CharacterCfgMgr.h"
#include "data/config/CurrencyCfgMgr.h"
#include "data/config/FeeGoodsCfgMgr.h"
#include "data/config/GunCfgCollector.h"
#include "data/config/MissionCfgMgr.h"
#include "data/config/PetCfgCollector.h"
#include "data/config/PropCfgMgr.h"
#include "data/config/RealItemCfgMgr.h"
#include "data/config/SignInCfgMgr.h"
#include "data/config/SkillCfgMgr.h"
#include "data/config/TaskCfgCollector.h"

/// The one registry of every configured thing the player can own, buy, spend or receive, and the holder
/// of the table managers. Loaded once at start-up (DoInitialize); read-only for the rest of the run.
class ItemSystem {
public:
    static constexpr std::string_view ITEM_CONFIG_PATH = "Config/ItemInfo/ItemInfo";
    static constexpr std::string_view SIGNIN_CONFIG_PATH = "Config/SignInSys/SignInCfg";
    /// Nothing loads it: activities come from the game server.
    static constexpr std::string_view ACTIVITIES_CONFIG_PATH = "Config/Activities/Activities";
    static constexpr std::string_view TASK_CONFIG_PATH = "Config/Task/DailyTask";
    static constexpr std::string_view ACHIEVEMENT_CONFIG_PATH = "Config/Achievement/Achievement";

    /// The one instance, created on first use.
    static ItemSystem& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    /// An empty registry with every manager.
    ItemSystem();
    ItemSystem(const ItemSystem&) = delete;
    ItemSystem& operator=(const ItemSystem&) = delete;

    /// Clear the registry and load every table in the fixed order; a table that fails stays empty.
    void DoInitialize();
    /// Clear the registry and the tables that keep rows of their own.
    void DoTerminate();

    /// The item of that id, or null.
    ItemInfoPtr GetItemInfo(uint32_t itemId) const { return mItemInfoDict.Find(itemId); }
    bool IsValid(uint32_t itemId) const { return mItemInfoDict.Contains(itemId); }
    /// The item's kind; Unknow for an id without a row.
    EItemType GetItemType(uint32_t itemId) const;
    /// A new list of the items of that kind, in registration order.
    std::vector<ItemInfoPtr> GetItemInfoList(EItemType type) const;
    /// Show the item of that id on the item-information page; nothing for an unknown id.
    void ShowItemInfoUI(uint32_t itemId, const std::string& tips) const;
    /// Show the item on the item-information page; nothing for null.
    void ShowItemInfoUI(const ItemInfoPtr& itemInfo, const std::string& tips) const;

    const ItemInfoDict& pItemInfoDict() const { return mItemInfoDict; }
    GunCfgCollector& pGunCfg() { return mGunCfgCollector; }
    SkillCfgMgr& pSkillCfgMgr() { return mSkillCfgMgr; }
    MissionCfgMgr& pMissionCfgMgr() { return mMissionCfgMgr; }
    CharacterCfgMgr& pCharacterCfgMgr() { return mCharacterCfgMgr; }
    CurrencyCfgMgr& pCurrencyCfgMgr() { return mCurrencyCfgMgr; }
    SignInCfgMgr& pSignInCfgMgr() { return mSignInCfgMgr; }
    ActivityCfgCollector& pActCfgCollector() { return mActCfgCollector; }
    TaskCfgCollector& pTaskCfgCollector() { return mTaskCfgCollector; }
    AchievementCfgCollector& pAchievementCfgCollector() { return mAchievementCfgCollector; }
    FeeGoodsCfgMgr& pFeeGoodsCfgMgr() { return mFeeGoodsCfgMgr; }
    RealItemCfgMgr& pRealItemCfgMgr() { return mRealItemCfgMgr; }
    PetCfgCollector& pPetCfg() { return mPetCfgCollector; }
    PropCfgMgr& pPropCfgMgr() { return mPropCfgMgr; }

private:
    void LoadGunConfig();
    void LoadCharacterConfig();
    void LoadCurrencyConfig();
    void LoadCurrencyGoodsConfig();
    void LoadPropConfig();
    void LoadRealItemConfig();
    void LoadPetConfig();
    void LoadSkillConfig();
    void LoadSignInConfig();
    void LoadActConfig();
    void LoadTaskConfig();
    void LoadAchievementConfig();
    void LoadMissionConfig();

    ItemInfoDict mItemInfoDict;
    GunCfgCollector mGunCfgCollector;
    SkillCfgMgr mSkillCfgMgr;
    MissionCfgMgr mMissionCfgMgr;
    CharacterCfgMgr mCharacterCfgMgr;
    CurrencyCfgMgr mCurrencyCfgMgr;
    SignInCfgMgr mSignInCfgMgr;
    ActivityCfgCollector mActCfgCollector;
    TaskCfgCollector mTaskCfgCollector;
    AchievementCfgCollector mAchievementCfgCollector;
    FeeGoodsCfgMgr mFeeGoodsCfgMgr;
    RealItemCfgMgr mRealItemCfgMgr;
    PetCfgCollector mPetCfgCollector;
    PropCfgMgr mPropCfgMgr;
};
