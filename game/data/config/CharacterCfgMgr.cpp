/*
 * Reads the character section of the item data into items that each carry a CharacterCfg.
 * LoadConfig names the section's elements and gives the shared section loader two callbacks:
 * ReadCharacter, which builds an item from a row, and a lambda that passes an item to AddCfg. The
 * two comparers order items by character rank, one highest first and the other lowest first.
 */
#include "data/config/CharacterCfgMgr.h"

#include <memory>
#include <strings.h>

#include "data/config/ItemSectionLoader.h"

namespace {

using T = CharacterCfgMgr::Tag;

// A null item or one without a character counts as rank 0, so the comparers can take mixed lists
// without testing for either.
uint32_t RankOf(const ItemInfoPtr& item) { return item && item->characterCfg ? item->characterCfg->mRank : 0; }

// Name and description are attributes of the same element, so one visit fills both, through
// references into the record being built.
void ReadSkill(ItemRowReader& r, std::string_view element, std::string& name, std::string& desc) {
    r.Read(element, [&](ConfigXml& x) {
        name = x.GetAttrib_String(T::Attr_name);
        desc = x.GetAttrib_String(T::Attr_desc);
    });
}

void ReadLevels(ConfigXml& x, std::vector<CharacterLevelInfo>& levels) {
    // Steps down to the level entries; the OutNode at the end must match it, so that the row's
    // reader finds the cursor back at its own depth.
    x.IntoNode();
    while (x.FindNode(T::Node_info)) {
        // Entries are appended in file order and GetLevelInfo picks them by position, so the file
        // must list level 1 first and leave no gaps.
        CharacterLevelInfo& info = levels.emplace_back();
        info.mLevel = x.GetAttrib_UInt(T::Attr_level);
        info.mSkillOneValue = x.GetAttrib_UInt(T::Attr_skill_one);
        info.mSkillTwoValue = x.GetAttrib_UInt(T::Attr_skill_two);
        info.mSkillThreeValue = x.GetAttrib_Float(T::Attr_skill_three);
        info.mPowerValue = x.GetAttrib_UInt(T::Attr_power);
        info.mUp2Next_Coin = x.GetAttrib_UInt(T::Attr_up2next_coin);
        info.mUp2Next_Diamond = x.GetAttrib_UInt(T::Attr_up2next_diamond);
    }
    x.OutNode();
}

std::shared_ptr<ItemInfo> ReadCharacter(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto character = std::make_shared<CharacterCfg>();
    r.Common(*info, false);
    r.Text(T::Node_Prefab, character->mPrefabPath);
    r.Text(T::Node_Sound, character->mSoundPath);
    r.UInt(T::Node_Cost_Coin, character->mCost_Coin);
    r.UInt(T::Node_Cost_Diamond, character->mCost_Diamond);
    r.UInt(T::Node_Power, character->mPower);
    // Only an explicit "false" clears the flag; any other text sets it.
    r.Read(T::Node_IsAI, [&](ConfigXml& x) { character->mIsAI = strcasecmp(x.GetData_String().c_str(), "false") != 0; });
    r.UInt(T::Node_Rank, character->mRank);
    r.UInt(T::Node_MaxLevel, character->mMaxLevel);
    ReadSkill(r, T::Node_Skill_One, character->mSkillOneName, character->mSkillOneDesc);
    ReadSkill(r, T::Node_Skill_Two, character->mSkillTwoName, character->mSkillTwoDesc);
    ReadSkill(r, T::Node_Skill_Three, character->mSkillThreeName, character->mSkillThreeDesc);
    r.Read(T::Node_Level_Info, [&](ConfigXml& x) { ReadLevels(x, character->mLevelList); });
    info->characterCfg = std::move(character);
    return info;
}

}  // namespace

bool CharacterCfgMgr::CharacterRankOwnComparer::operator()(const ItemInfoPtr& a, const ItemInfoPtr& b) const {
    // Ranks 3 and 5 come out as 5, 3. The strict comparison makes equal ranks equivalent, which
    // the standard sorts require.
    return RankOf(a) > RankOf(b);
}

bool CharacterCfgMgr::CharacterRankNotOwnComparer::operator()(const ItemInfoPtr& a, const ItemInfoPtr& b) const {
    return RankOf(a) < RankOf(b);
}

bool CharacterCfgMgr::LoadConfig(std::string_view configFilePath) {
    ItemSection section{T::Node_CharacterRoot, T::Node_Character, T::Attr_id};
    return ItemSectionLoader::Load(configFilePath, section, ReadCharacter,
                                   [this](ItemInfoPtr item) { return AddCfg(item); });
}
