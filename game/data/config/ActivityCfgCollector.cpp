/*
 * Fills the activity table from one of three sources: two shapes of server list and an XML file.
 * Each loader builds complete rows, and a successful load replaces the earlier table instead of
 * adding to it. The server loaders check for null before clearing, and the file loader clears only
 * after a successful read, so a refused load leaves the old rows in place. Both server loaders
 * pass their rewards through SetRewards, which keeps ids and counts paired.
 */
#include "data/config/ActivityCfgCollector.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/config/QuestFileReader.h"
#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"
#include "foundation/ConvertHelper.h"
#include "net/messages/ActivityInfo.h"
#include "net/messages/ActivityUnit.h"

namespace {

/// The activity logic reads a count for every reward id, so both lists keep their common length.
template <typename Ids, typename Counts>
void SetRewards(ActivityCfg& row, const Ids& ids, const Counts& counts) {
    // Three ids with two counts keep the first two of each and log the loss; two empty lists pass
    // silently and leave the row without rewards.
    size_t common = std::min(ids.size(), counts.size());
    if (ids.size() != counts.size())
        engine::Log::Error("Activity " + std::to_string(row.mId) + ": " + std::to_string(ids.size()) + " reward ids, " +
                           std::to_string(counts.size()) + " counts; kept " + std::to_string(common));
    // Assigning drops the zero slots from the constructor, so the list ends up exactly as long as
    // the kept rewards.
    row.mItemID.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(common));
    row.mItemCount.assign(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(common));
}

}  // namespace

bool ActivityCfgCollector::LoadDataFromRemoteNew(const std::vector<ActivityInfo>* list) {
    // Null means no list and keeps the table, while an empty list is a valid answer that goes on
    // to empty it.
    if (!list) return false;
    Clear();
    for (const ActivityInfo& info : *list) {
        if (info.m_Id == 0) continue;
        auto row = std::make_shared<ActivityCfg>();
        row->mId = static_cast<uint32_t>(info.m_Id);
        row->mType = static_cast<EActivityType>(info.m_Type);
        row->mName = info.m_Title;
        row->mTitleTips = info.m_TitleTips;
        row->mBtnActionType = static_cast<BtnActionType>(info.m_BtnActionType);
        row->mBtnAction = static_cast<BtnAction>(info.m_BtnAction);
        row->mCond1 = info.m_Param;
        row->mValid_Begin = static_cast<int64_t>(info.m_BeginTime);
        row->mValid_End = static_cast<int64_t>(info.m_EndTime);
        // The row's id must be set before this call, because the message about unequal lists names
        // the activity by it.
        SetRewards(*row, info.m_ItemType, info.m_ItemValue);
        row->mText = info.m_Content;
        // The result is ignored on purpose of the table's rule: for a repeated id the first entry
        // of the list stays and this row is dropped.
        AddCfg(row);
    }
    return true;
}

bool ActivityCfgCollector::LoadDataFromRemote(const std::vector<ActivityUnit>* list) {
    if (!list) return false;
    Clear();
    for (const ActivityUnit& unit : *list) {
        if (unit.mId == 0) continue;
        auto row = std::make_shared<ActivityCfg>();
        row->mId = static_cast<uint32_t>(unit.mId);
        row->mType = static_cast<EActivityType>(unit.mActivityType);
        row->mName = unit.GetTitle();
        row->mTitleTips = unit.GetTitleTips();
        row->mText = unit.GetContent();
        row->mBtnActionType = static_cast<BtnActionType>(unit.mActionType);
        row->mBtnAction = static_cast<BtnAction>(unit.mActionValue);
        row->mCond1 = static_cast<int32_t>(unit.mActivityValue);
        row->mValid_Begin = unit.GetBeginDay();
        row->mValid_End = unit.GetEndDay();
        SetRewards(*row, unit.mRewardType, unit.mRewardValue);
        AddCfg(row);
    }
    return true;
}

bool ActivityCfgCollector::LoadConfig(std::string_view configFilePath) {
    using KivoUtility::ConvertHelper;
    // Rows are gathered here first and enter the table only after the read succeeds.
    std::vector<Row> rows;
    bool read = QuestFileReader::Read(configFilePath, Cfg::Root, [&rows](const ConfigXml& x, uint32_t id) {
        auto row = std::make_shared<ActivityCfg>();
        row->mId = id;
        row->mVer = x.GetAttrib_UInt(Cfg::ver);
        // The file gives enum values as names, with a fallback passed for each, where the server
        // lists give numbers.
        row->mType = ConvertHelper::StringToEnum(x.GetAttrib_String(Cfg::type), EActivityType::Unknow);
        row->mRepeat = static_cast<uint8_t>(x.GetAttrib_UInt(Cfg::bRepeat));
        row->mName = x.GetAttrib_String(Cfg::name);
        row->mTitleTips = x.GetAttrib_String(Cfg::tips);
        row->mText = x.GetAttrib_String(Cfg::text);
        row->mBtnActionType = ConvertHelper::StringToEnum(x.GetAttrib_String(Cfg::btnActionType), BtnActionType::None);
        row->mBtnAction = ConvertHelper::StringToEnum(x.GetAttrib_String(Cfg::btnAction), BtnAction::JumpTo_None);
        row->mCoin = x.GetAttrib_Int(Cfg::coin);
        row->mDiamond = x.GetAttrib_Int(Cfg::diamond);
        row->mCond1 = x.GetAttrib_Int(Cfg::cond1);
        const std::string_view items[] = {Cfg::item1, Cfg::item2, Cfg::item3};
        const std::string_view counts[] = {Cfg::cnt1, Cfg::cnt2, Cfg::cnt3};
        for (size_t i = 0; i < 3; ++i) {
            // Writing by index relies on the ten slots from the constructor. The three pairs fill
            // slots 0 to 2, and slots 3 to 9 stay 0.
            row->mItemID[i] = x.GetAttrib_UInt(items[i]);
            row->mItemCount[i] = x.GetAttrib_UInt(counts[i]);
        }
        rows.push_back(row);
    });
    if (!read) return false;
    Clear();
    // File order is kept, so of two rows with the same id the earlier one wins.
    for (Row& row : rows) AddCfg(std::move(row));
    return true;
}
