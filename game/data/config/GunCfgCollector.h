/*
 * Names the XML elements and attributes of the gun section and gives a gun-only view of the shared
 * item registry. The table holds no rows itself: AddCfg puts items into the ItemInfoDict passed to
 * the constructor, and the inherited lookups answer from that same dictionary, so it must outlive
 * this object. Lists and random draws filter by kind Gun, while GetData, IsValid and
 * GetRandomIfNotExist accept an id of any kind. Until gun items are registered the list is empty
 * and GetRandom returns null.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/GunCfg.h"
#include "data/config/ItemQueryTable.h"
#include "data/config/RankComparer.h"

/// The gun table: the section "GunCfg" of the item resource, registered as items of kind Gun.
/// A repeated gun id is dropped silently.
class GunCfgCollector : public ItemQueryTable {
public:
    /// The XML names of the gun section.
    struct Cfg {
        // ItemSectionLoader enters the root through its own constant ROOT, which has this same
        // value, so changing it here alone does not change what the loader looks for.
        static constexpr std::string_view ItemRoot = "ItemInfo";
        static constexpr std::string_view Root = "GunCfg";
        static constexpr std::string_view Gun = "Gun";
        static constexpr std::string_view ID_Attr = "id";
        // ItemSectionLoader reads type, getType and needFragment by literals of its own; a rename
        // must be made there and in the XML as well.
        static constexpr std::string_view Type_Attr = "type";
        static constexpr std::string_view Get_Type_Attr = "getType";
        static constexpr std::string_view NeedFragment_Attr = "needFragment";
        // ItemRowReader::Common finds Name, Desc, MaxCount and Icon by equal literals, not through
        // these constants.
        static constexpr std::string_view Name = "Name";
        static constexpr std::string_view Desc = "Desc";
        static constexpr std::string_view MaxCount = "MaxCount";
        static constexpr std::string_view Icon = "Icon";
        static constexpr std::string_view BulletType = "BulletType";
        static constexpr std::string_view BulletPrefabId = "BulletPrefabId";
        static constexpr std::string_view BindCnt = "BindCnt";
        static constexpr std::string_view FireDamage = "FireDamage";
        static constexpr std::string_view BulletScale = "BulletScale";
        static constexpr std::string_view Lv1_Attr = "lv1";
        static constexpr std::string_view Lv2_Attr = "lv2";
        static constexpr std::string_view Lv3_Attr = "lv3";
        static constexpr std::string_view Lv4_Attr = "lv4";
        static constexpr std::string_view HolderType = "HolderType";
        static constexpr std::string_view Prefab = "Prefab";
        static constexpr std::string_view PrefabBoat = "PrefabBoat";
        static constexpr std::string_view PrefabCraft = "PrefabCraft";
        static constexpr std::string_view BulletPrefab = "BulletPrefab";
        static constexpr std::string_view QkPrefab = "QkPrefab";
        static constexpr std::string_view Rank = "Rank";
        static constexpr std::string_view Cost_Coin = "Cost_Coin";
        static constexpr std::string_view Cost_Diamond = "Cost_Diamond";
        static constexpr std::string_view Power = "Power";
        static constexpr std::string_view Speed = "Speed";
        static constexpr std::string_view No2 = "No2";
        static constexpr std::string_view Acc = "Acc";
        static constexpr std::string_view Drift = "Drift";
        static constexpr std::string_view R_Speed = "R_Speed";
        static constexpr std::string_view R_No2 = "R_No2";
        static constexpr std::string_view R_Acc = "R_Acc";
        static constexpr std::string_view R_Drift = "R_Drift";
        static constexpr std::string_view R_Drift_2 = "R_Drift_2";
        // ItemRowReader::Pair reads these two attributes by literal from one element: init="10"
        // inc="2" gives 10 and 2.
        static constexpr std::string_view Init_Attr = "init";
        static constexpr std::string_view Inc_Attr = "inc";
        static constexpr std::string_view R_LiveTime = "R_LiveTiem";
        static constexpr std::string_view R_BulletSize = "R_BulletSize";
        static constexpr std::string_view R_Range = "R_Range";
        static constexpr std::string_view R_SkillType = "R_SkillType";
        static constexpr std::string_view R_MaxLv = "R_MaxLv";
        static constexpr std::string_view UpLevel_Coin = "UpLevel_Coin";
        static constexpr std::string_view UpLevel_Diamond = "UpLevel_Diamond";
    };

    using GunRankOwnComparer = RankOwnComparer<GunCfg>;
    using GunRankNotOwnComparer = RankNotOwnComparer<GunCfg>;

    // The false turns off the log in AddCfg, which still returns false for a taken id. Ids are
    // unique across the whole registry, so one used by an item of another kind counts as repeated
    // too.
    explicit GunCfgCollector(ItemInfoDict& dict) : ItemQueryTable(dict, EItemType::Gun, false) {}

    /// The same list as GetAllList.
    std::vector<ItemInfoPtr> GetGunCfgList() const { return GetAllList(); }
    /// Read the gun section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);
};
