/*
 * Loads the mission rows and answers chapter and unlock questions from them. ReadMission builds an
 * item with its MissionCfg record, LoadConfig registers it, and the queries scan the registered
 * missions in file order, so the first row of a chapter supplies its title and description. Lock
 * flags and stars belong to the player archive: RefreshIsLock copies the flags into the records
 * and must run again after the archive changes, while IfCanUnlockNextMission asks the archive
 * directly.
 */
#include "data/config/MissionCfgMgr.h"

#include <set>

#include "data/DataHooks.h"
#include "data/archive/IPlayerArchive.h"
#include "data/config/ItemSectionLoader.h"

namespace {

using C = MissionCfgMgr::Cfg;

/// Every element is searched forward from the one read before it; the getter defaults apply to a
/// present but empty element, the record's defaults to a missing one.
std::shared_ptr<ItemInfo> ReadMission(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto mission = std::make_shared<MissionCfg>();
    // These three are attributes of the row element itself, so they do not move the forward search
    // through its children.
    mission->mChapterID = r.RowUInt(C::ChapterID_Attr);
    mission->mMissionShowId = r.RowUInt(C::MissionShowID_Attr);
    mission->mIsEndless = r.RowUInt(C::EndlessMode_Attr) != 0;
    r.Text(C::ChapterTitle, mission->mChapterTitle);
    r.Text(C::ChapterDesc, mission->mChapterDesc);
    // The description goes to the item, not the record, and stays the raw text of the element,
    // with no lookup.
    r.Text(C::Desc, info->mDesc);
    r.UInt(C::NeedStarCnt, mission->mNeedStarCnt);
    r.UInt(C::NeedPreMissionStarCnt, mission->mNeedPreMissionStarCnt);
    r.Bool(C::IsBoss, mission->mIsBoss);
    r.Text(C::SceneName, mission->mSceneName);
    r.Bool(C::IsBackwardScene, mission->mIsBackwardScene);
    r.Text(C::RaceMode, mission->mRaceMode);
    // Three outcomes: no Lap element keeps 1, an empty one gives -1, and a filled one gives its
    // number.
    r.Int(C::Lap, mission->mTotalLap, -1);
    // Here a missing element keeps 0 and an empty one gives 100; TimeLimit below is the reverse,
    // 100 when missing and 0 when empty.
    r.Float(C::Deadline, mission->mDeadline, 100.0f);
    r.Text(C::StarCond1Desc, mission->mStarCond1Desc);
    r.Text(C::StarCond2Desc, mission->mStarCond2Desc);
    // Text and seconds come from one element, so both are read in a single visit; a second forward
    // search would already be past it.
    r.Read(C::StarCond3Desc, [&](ConfigXml& x) {
        mission->mStarCond3Desc = x.GetData_String();
        mission->mStarCond3Seconds = x.GetAttrib_Float(C::StarCond3DescAttr);
    });
    r.Float(C::TimeLimit, mission->mTimeLimit, 0.0f);
    r.Read("FirstPassAward", [&](ConfigXml& x) {
        mission->mFirstPassAwardCoin = x.GetAttrib_Int("Coin");
        mission->mFirstPassAwardCrystal = x.GetAttrib_Int("Crystal");
        mission->mFirstPassAwardFragment = x.GetAttrib_Int("Fragment");
    });
    r.Read("CommonAward", [&](ConfigXml& x) {
        mission->mCommonAwardCoin = x.GetAttrib_Int("Coin");
        mission->mCommonAwardCrystal = x.GetAttrib_Int("Crystal");
    });
    r.UInt("BetterDPS", mission->mBetterDPS);
    r.Int("WeatherResId", mission->mWeatherResId);
    info->missionCfg = std::move(mission);
    return info;
}

}  // namespace

bool MissionCfgMgr::LoadConfig(ConfigXml& config) {
    // The three flags are withGetType, rewind and enterRoot. With rewind off, the order of the
    // reads in ReadMission must match the order of the elements in the XML.
    ItemSection section{C::Root, C::Mission, C::ID_Attr, false, false, false};
    return ItemSectionLoader::Load(config, section, ReadMission, [this](ItemInfoPtr item) { return AddCfg(item); });
}

uint32_t MissionCfgMgr::GetChapterCnt() const {
    // The set counts a chapter once however many missions it has: chapters 1, 1, 2 give 2. It is a
    // count, not the highest chapter id.
    std::set<uint32_t> chapters;
    for (const ItemInfoPtr& item : GetAllList())
        if (item->missionCfg && !item->missionCfg->mIsEndless) chapters.insert(item->missionCfg->mChapterID);
    return static_cast<uint32_t>(chapters.size());
}

std::vector<ItemInfoPtr> MissionCfgMgr::GetListByChapterId(uint32_t chapterId) const {
    std::vector<ItemInfoPtr> list;
    for (const ItemInfoPtr& item : GetAllList()) {
        const MissionCfg* m = item->missionCfg.get();
        // The mode is compared after conversion, so a row with an unknown mode name counts as None
        // and stays in the list.
        if (m && m->mChapterID == chapterId && !m->mIsEndless && m->pRealRaceMode() != ERaceMode::TiaoZhanSaiMode)
            list.push_back(item);
    }
    return list;
}

ItemInfoPtr MissionCfgMgr::FirstOfChapter(uint32_t chapterId) const {
    for (const ItemInfoPtr& item : GetAllList())
        if (item->missionCfg && item->missionCfg->mChapterID == chapterId) return item;
    return nullptr;
}

std::optional<engine::SpriteInfo> MissionCfgMgr::GetChapterTitleByChapterId(uint32_t chapterId) const {
    ItemInfoPtr first = FirstOfChapter(chapterId);
    if (!first) return std::nullopt;
    // FirstOfChapter returns only items that have a mission record, so the pointer needs no
    // further test.
    return DataHooks::GetSprite(first->missionCfg->mChapterTitle);
}

std::string MissionCfgMgr::GetChapterDescByChapterId(uint32_t chapterId) const {
    ItemInfoPtr first = FirstOfChapter(chapterId);
    return first ? first->missionCfg->pRealChapterDesc() : std::string();
}

void MissionCfgMgr::RefreshIsLock() {
    IPlayerArchive& archive = IPlayerArchive::Current();
    for (const ItemInfoPtr& item : GetAllList()) {
        if (!item->missionCfg) continue;
        std::shared_ptr<MissionArchiveInfo> record = archive.GetMissionArchive(item->mItemId);
        // The list is new but its items are the registered ones, so the flag is seen by everyone
        // who holds the mission.
        item->missionCfg->mIsLock = record ? record->mIsLock != 0 : true;
    }
}

bool MissionCfgMgr::IfCanUnlockNextMission(uint32_t currentId, std::shared_ptr<MissionArchiveInfo>& nextArchive,
                                           ItemInfoPtr& nextInfo) const {
    IPlayerArchive& archive = IPlayerArchive::Current();
    // Missions follow each other by id, so a gap in the ids ends the chain: after 12, only 13 is
    // looked up.
    uint32_t nextId = currentId + 1;
    nextInfo = GetData(nextId);
    nextArchive = archive.GetMissionArchive(nextId);
    std::shared_ptr<MissionArchiveInfo> current = archive.GetMissionArchive(currentId);
    // An id of another kind has no mission record to test.
    if (!nextInfo || !nextInfo->missionCfg || !nextArchive || !current) return false;
    // Both needs must be met, and equality is enough. With needs of 20 in total and 2 on the
    // current mission, 20 and 2 pass, while 25 and 1 fail.
    return archive.GetGotAllStarCnt() >= nextInfo->missionCfg->mNeedStarCnt &&
           current->mStarCnt >= nextInfo->missionCfg->mNeedPreMissionStarCnt;
}
