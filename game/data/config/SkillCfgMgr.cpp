/*
 * Turns the skill section of an item document into items that each carry a SkillCfg. LoadConfig
 * hands ItemSectionLoader the section's names and two callbacks: ReadSkill builds an item from one
 * row, and the lambda registers a finished item through AddCfg. ReadSkill splits a row between the
 * general ItemInfo and the skill's own record.
 */
#include "data/config/SkillCfgMgr.h"

#include <memory>

#include "data/config/ItemSectionLoader.h"

namespace {

using T = SkillCfgMgr::Tag;

// The outputs are assigned only inside the callback, so if Read does not run it, they keep the
// values they came with.
void ReadNamedPair(ItemRowReader& r, std::string_view element, std::string& name, float& init, float& inc) {
    r.Read(element, [&](ConfigXml& x) {
        name = x.GetAttrib_String(T::name_Attr);
        init = x.GetAttrib_Float(T::init_Attr);
        inc = x.GetAttrib_Float(T::inc_Attr);
    });
}

std::shared_ptr<ItemInfo> ReadSkill(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto skill = std::make_shared<SkillCfg>();
    // A skill row has no MaxCount.
    r.Text(T::Name, info->mName);
    r.Text(T::Desc, info->mDesc);
    // These reads must follow the element order of the file: a Rank standing before Icon in a row
    // would be missed, because Icon is read first.
    r.Text(T::Icon, info->mIconPath);
    r.Text(T::IconBtn, skill->mIconBtnPath);
    r.UInt(T::Rank, skill->mRank);
    r.Pair(T::Cost_Coin, skill->mCostCoin_init, skill->mCostCoin_inc);
    r.Pair(T::Cost_Crystal, skill->mCostCrystal_init, skill->mCostCrystal_inc);
    r.UInt(T::MaxLvl, skill->mMaxLvl);
    ReadNamedPair(r, T::Cd, skill->mCDTimeName, skill->mCd_init, skill->mCd_inc);
    ReadNamedPair(r, T::Param, skill->mParamName, skill->mParam_init, skill->mParam_inc);
    // Attached last, since the move leaves the local pointer null and no field can be set through
    // it afterwards.
    info->skillCfg = std::move(skill);
    return info;
}

}  // namespace

bool SkillCfgMgr::LoadConfig(ConfigXml& config) {
    ItemSection section{T::Node_SkillRoot, T::Skill, T::ID_Attr, false, false};
    return ItemSectionLoader::Load(config, section, ReadSkill, [this](ItemInfoPtr item) { return AddCfg(item); });
}
