#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/EItemType.h"

class CurrencyCfg;
class CharacterCfg;
class GunCfg;
class CurrencyGoodsCfg;
class GiftGoodsCfg;
class PropCfg;
class SkillCfg;
class MissionCfg;
class RealItemCfg;
class PetCfg;

/// One configured thing the player can own, buy, spend or receive, with the record of the table it was
/// read from. Exactly one record reference is set: the one of the row's section.
class ItemInfo {
public:
    uint32_t pItemId() const { return mItemId; }
    void pItemId(uint32_t value) { mItemId = value; }
    EItemType pType() const { return mType; }
    void pType(EItemType value) { mType = value; }
    /// A text key, or for guns, pets and props the text looked up at load.
    const std::string& pName() const { return mName; }
    void pName(std::string value) { mName = std::move(value); }
    const std::string& pDesc() const { return mDesc; }
    void pDesc(std::string value) { mDesc = std::move(value); }
    /// The largest count the save archive keeps; 0 when the row gives none.
    uint32_t pMaxCount() const { return mMaxCount; }
    void pMaxCount(uint32_t value) { mMaxCount = value; }
    /// The sprite name of the icon.
    const std::string& pIconPath() const { return mIconPath; }
    void pIconPath(std::string value) { mIconPath = std::move(value); }

    /// The text of the name key; the name itself when that text is empty.
    std::string pRealName() const;
    /// The text of the description key; the description itself when that text is empty.
    std::string pRealDesc() const;

    const std::shared_ptr<const CurrencyCfg>& pCurrencyCfg() const { return currencyCfg; }
    const std::shared_ptr<const CharacterCfg>& pCharacterCfg() const { return characterCfg; }
    const std::shared_ptr<const GunCfg>& pGunCfg() const { return gunCfg; }
    const std::shared_ptr<const CurrencyGoodsCfg>& pCurrencyGoodsCfg() const { return currencyGoodsCfg; }
    const std::shared_ptr<const GiftGoodsCfg>& pGiftGoodsCfg() const { return giftGoodsCfg; }
    const std::shared_ptr<const PropCfg>& pPropCfg() const { return propCfg; }
    const std::shared_ptr<const SkillCfg>& pSkillCfg() const { return skillCfg; }
    const std::shared_ptr<MissionCfg>& pMissionCfg() const { return missionCfg; }
    const std::shared_ptr<const RealItemCfg>& pRealItemCfg() const { return realItemCfg; }
    const std::shared_ptr<const PetCfg>& pPetCfg() const { return petCfg; }

    uint32_t mItemId = 0;
    EItemType mType = EItemType::Unknow;
    std::string mName;
    std::string mDesc;
    uint32_t mMaxCount = 0;
    std::string mIconPath;
    std::shared_ptr<const CurrencyCfg> currencyCfg;
    std::shared_ptr<const CharacterCfg> characterCfg;
    std::shared_ptr<const GunCfg> gunCfg;
    std::shared_ptr<const CurrencyGoodsCfg> currencyGoodsCfg;
    std::shared_ptr<const GiftGoodsCfg> giftGoodsCfg;
    std::shared_ptr<const PropCfg> propCfg;
    std::shared_ptr<const SkillCfg> skillCfg;
    /// Not const: its lock flag mirrors the save archive (MissionCfgMgr::RefreshIsLock).
    std::shared_ptr<MissionCfg> missionCfg;
    std::shared_ptr<const RealItemCfg> realItemCfg;
    std::shared_ptr<const PetCfg> petCfg;
};

/// A registered item, shared read-only with every reader.
using ItemInfoPtr = std::shared_ptr<const ItemInfo>;
