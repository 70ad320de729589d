#pragma once

#include <string_view>
#include <vector>

#include "data/config/ItemQueryTable.h"
#include "data/config/RankComparer.h"
#include "data/config/SkillCfg.h"

class ConfigXml;

/// The skill table: the section "SkillCfg" of the item resource, registered as items of kind Skill.
/// Its row elements are read strictly in order: one standing before an element already read is never seen.
class SkillCfgMgr : public ItemQueryTable {
public:
    /// The XML names of the skill section.
    struct Tag {
        static constexpr std::string_view Node_SkillRoot = "SkillCfg";
        static constexpr std::string_view Skill = "Skill";
        static constexpr std::string_view ID_Attr = "id";
        static constexpr std::string_view Type_Attr = "type";
        static constexpr std::string_view Name = "Name";
        static constexpr std::string_view Desc = "Desc";
        static constexpr std::string_view Icon = "Icon";
        static constexpr std::string_view IconBtn = "IconBtn";
        static constexpr std::string_view Rank = "Rank";
        static constexpr std::string_view Cost_Coin = "Cost_Coin";
        static constexpr std::string_view Cost_Crystal = "Cost_Crystal";
        static constexpr std::string_view MaxLvl = "MaxLvl";
        static constexpr std::string_view Cd = "CD";
        static constexpr std::string_view Param = "Param";
        static constexpr std::string_view name_Attr = "name";
        static constexpr std::string_view init_Attr = "init";
        static constexpr std::string_view inc_Attr = "inc";
    };

    using SkillRankOwnComparer = RankOwnComparer<SkillCfg>;
    using SkillRankNotOwnComparer = RankNotOwnComparer<SkillCfg>;

    explicit SkillCfgMgr(ItemInfoDict& dict) : ItemQueryTable(dict, EItemType::Skill, true) {}

    /// The same list as GetAllList.
    std::vector<ItemInfoPtr> GetSkillList() const { return GetAllList(); }
    /// Read the skill section of a document the caller opened: it stays open on true (the caller closes
    /// it) and is closed here on false.
    bool LoadConfig(ConfigXml& config);
};
