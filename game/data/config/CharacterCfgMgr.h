#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/CharacterCfg.h"
#include "data/config/ItemQueryTable.h"

/// The character table: the section "CharacterCfg" of the item resource, registered as items of kind
/// Character. A repeated id is dropped with "Item repeat: ".
class CharacterCfgMgr : public ItemQueryTable {
public:
    /// The XML names of the character section.
    struct Tag {
        static constexpr std::string_view Node_ItemRoot = "ItemInfo";
        static constexpr std::string_view Node_CharacterRoot = "CharacterCfg";
        static constexpr std::string_view Node_Character = "Character";
        static constexpr std::string_view Attr_id = "item_id";
        static constexpr std::string_view Attr_type = "type";
        static constexpr std::string_view Node_Name = "Name";
        static constexpr std::string_view Node_Desc = "Desc";
        static constexpr std::string_view Node_MaxCount = "MaxCount";
        static constexpr std::string_view Node_Icon = "Icon";
        static constexpr std::string_view Node_Prefab = "Prefab";
        static constexpr std::string_view Node_Sound = "Sound";
        static constexpr std::string_view Node_Cost_Coin = "Cost_Coin";
        static constexpr std::string_view Node_Cost_Diamond = "Cost_Diamond";
        static constexpr std::string_view Node_Power = "Power";
        static constexpr std::string_view Node_IsAI = "IsAI";
        static constexpr std::string_view Node_Rank = "Rank";
        static constexpr std::string_view Node_MaxLevel = "MaxLevel";
        static constexpr std::string_view Node_Skill_One = "Skill_One";
        static constexpr std::string_view Node_Skill_Two = "Skill_Two";
        static constexpr std::string_view Node_Skill_Three = "Skill_Three";
        static constexpr std::string_view Attr_name = "name";
        static constexpr std::string_view Attr_desc = "desc";
        static constexpr std::string_view Node_Level_Info = "Level_Info";
        static constexpr std::string_view Node_info = "info";
        static constexpr std::string_view Attr_level = "level";
        static constexpr std::string_view Attr_skill_one = "skill_one";
        static constexpr std::string_view Attr_skill_two = "skill_two";
        static constexpr std::string_view Attr_skill_three = "skill_three";
        static constexpr std::string_view Attr_power = "power";
        static constexpr std::string_view Attr_up2next_coin = "up2next_coin";
        static constexpr std::string_view Attr_up2next_diamond = "up2next_diamond";
    };

    /// Orders character items by their record's rank, higher first.
    struct CharacterRankOwnComparer {
        bool operator()(const ItemInfoPtr& a, const ItemInfoPtr& b) const;
    };
    /// Orders character items by their record's rank, lower first.
    struct CharacterRankNotOwnComparer {
        bool operator()(const ItemInfoPtr& a, const ItemInfoPtr& b) const;
    };

    explicit CharacterCfgMgr(ItemInfoDict& dict) : ItemQueryTable(dict, EItemType::Character, true) {}

    /// The same list as GetAllList.
    std::vector<ItemInfoPtr> GetCharacterCfgList() const { return GetAllList(); }
    /// Read the character section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);
};
