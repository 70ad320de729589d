// The mission, skill and race-mode tip records of the archive.
#include <algorithm>

#include "data/archive/ArchiveStore.h"
#include "data/archive/ArchiveText.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"

namespace {

/// Chapter missions stand below this id; the endless maps from it.
constexpr uint32_t FIRST_ENDLESS_MISSION_ID = 1000;

// Each chapter has its own key: chapter 3 is stored under MISSION_LIST followed by "3".
std::string MissionListKey(uint32_t chapter) {
    return std::string(LocalStorgeConst::MISSION_LIST) + std::to_string(chapter);
}

}  // namespace

// Files a record for every configured mission, with only mission 1 unlocked. A mission without a
// config goes to chapter 0, which the load and save loops, starting at 1, do not visit.
void PlayerArchiveMgr::InitMissionArchiveDict() {
    for (const ItemInfoPtr& item : mItems.pMissionCfgMgr().GetAllList()) {
        auto record = std::make_shared<MissionArchiveInfo>();
        record->mId = item->mItemId;
        record->mChapterId = item->missionCfg ? item->missionCfg->mChapterID : 0;
        record->mIsLock = item->mItemId == 1 ? 0 : 1;
        AddMissionArchiveInList(record);
    }
}

uint32_t PlayerArchiveMgr::HighestChapter() const {
    // Not the count of chapters: with a gap (chapters 1, 2, 4) the last one would never be saved.
    uint32_t highest = 0;
    // Endless missions do not raise the result. For chapters 1, 2 and 4 it is 4, so the loops also
    // visit chapter 3 and find an empty list there.
    for (const ItemInfoPtr& item : mItems.pMissionCfgMgr().GetAllList())
        if (item->missionCfg && !item->missionCfg->mIsEndless) highest = std::max(highest, item->missionCfg->mChapterID);
    return highest;
}

// Adds the stored records by id without clearing the dictionary first, so a mission with no stored
// text keeps the record it already had. The chapter is handed to the parser from the key being
// read, and pieces that give no record are skipped.
void PlayerArchiveMgr::LoadMissionData() {
    uint32_t chapters = HighestChapter();
    for (uint32_t chapter = 1; chapter <= chapters; ++chapter) {
        std::string text = ArchiveStore::Current().GetString(MissionListKey(chapter));
        for (const std::string& piece : ArchiveText::Split(text, ArchiveText::RECORD_SEP))
            if (std::shared_ptr<MissionArchiveInfo> record = ArchiveText::ParseMission(piece, chapter))
                AddMissionArchiveInList(record);
    }
}

// Rebuilds every chapter's text from the dictionary, so the stored missions must have been loaded
// before the first save or their progress is overwritten.
void PlayerArchiveMgr::SaveMissionData(bool save) {
    if (!mPlayArchiveInfo) return;
    uint32_t chapters = HighestChapter();
    for (uint32_t chapter = 1; chapter <= chapters; ++chapter) {
        std::vector<std::string> texts;
        for (const auto& [id, record] : mPlayArchiveInfo->mMissionArchiveDict)
            if (record->mChapterId == chapter) texts.push_back(ArchiveText::MissionText(*record));
        // Written even when the chapter has no records, so that older text under the key does not
        // survive.
        ArchiveStore::Current().SetString(MissionListKey(chapter), ArchiveText::JoinList(texts));
    }
    if (save) ArchiveStore::Current().Save();
}

void PlayerArchiveMgr::AddMissionArchiveInList(std::shared_ptr<MissionArchiveInfo> record) {
    if (record && mPlayArchiveInfo) mPlayArchiveInfo->mMissionArchiveDict.Set(record->mId, record);
}

// Gives the highest unlocked chapter mission, or 0 when there is none. With 1, 2, 3 and 1001
// unlocked the answer is 3, because ids from FIRST_ENDLESS_MISSION_ID up are left out.
uint32_t PlayerArchiveMgr::GetNearestMissionId() const {
    uint32_t nearest = 0;
    if (!mPlayArchiveInfo) return nearest;
    for (const auto& [id, record] : mPlayArchiveInfo->mMissionArchiveDict)
        if (record->mIsLock == 0 && id < FIRST_ENDLESS_MISSION_ID) nearest = std::max(nearest, id);
    return nearest;
}

void PlayerArchiveMgr::UnlockAllMissionMap() {
    if (!mPlayArchiveInfo) return;
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    bool changed = false;
    for (const auto& [id, record] : info.mMissionArchiveDict) {
        if (record->mIsLock == 0) continue;
        record->mIsLock = 0;
        changed = true;
    }
    // The map flags and the ticket refill depend on at least one mission having been locked, so a
    // repeated call does not hand out tickets again.
    if (changed) {
        if (info.mMap1UnLock != 1) {
            info.pMap1UnLock(1);
            // The main menu's endless button shows its red point again.
            info.mIsInEndlessPageEver = 0;
            SaveIsInEndlessPageEver(false);
            int32_t grade = CurrentVipLevel();
            uint32_t tickets = GetEndlessTicket();
            // Fills the tickets up to the maximum: at grade 3 with 3 tickets of 5, 2 are added. A
            // player with none gets nothing here. The upper test also keeps the unsigned
            // subtraction below from wrapping.
            if (grade >= 2 && grade <= 4 && tickets >= 1 && tickets < info.mMaxEndlessCnt)
                UpdateEndlessTicket(static_cast<int32_t>(info.mMaxEndlessCnt - tickets), false);
        }
        if (info.mMap2UnLock != 1) info.pMap2UnLock(1);
        if (info.mMap3UnLock != 1) info.pMap3UnLock(1);
    }
    // Passing changed means the store is saved only if something was unlocked. That Save also
    // covers the calls above that were given false.
    SaveMissionData(changed);
    // Runs last so that the mission configs are refreshed after the records have their new lock
    // state.
    mItems.pMissionCfgMgr().RefreshIsLock();
}

// Starts from an empty dictionary, so any skill levels held in memory are lost; stored levels have
// to be loaded after this, not before.
void PlayerArchiveMgr::InitSkillArchiveDict() {
    if (!mPlayArchiveInfo) return;
    mPlayArchiveInfo->mSkillArchiveDict.Clear();
    for (const ItemInfoPtr& item : mItems.pSkillCfgMgr().GetSkillList()) {
        auto record = std::make_shared<SkillArchiveInfo>();
        record->mId = item->mItemId;
        AddSkillArchiveInList(record);
    }
}

void PlayerArchiveMgr::LoadSkillData() {
    std::string text = ArchiveStore::Current().GetString(LocalStorgeConst::SKILL_LIST);
    for (const std::string& piece : ArchiveText::Split(text, ArchiveText::RECORD_SEP))
        if (std::shared_ptr<SkillArchiveInfo> record = ArchiveText::ParseSkill(piece)) AddSkillArchiveInList(record);
}

// Replaces the stored list with what is in memory, so a skill that was not loaded is dropped from
// the store.
void PlayerArchiveMgr::SaveSkillData(bool save) {
    if (!mPlayArchiveInfo) return;
    std::vector<std::string> texts;
    for (const auto& [id, record] : mPlayArchiveInfo->mSkillArchiveDict) texts.push_back(ArchiveText::SkillText(*record));
    ArchiveStore::Current().SetString(LocalStorgeConst::SKILL_LIST, ArchiveText::JoinList(texts));
    if (save) ArchiveStore::Current().Save();
}

void PlayerArchiveMgr::AddSkillArchiveInList(std::shared_ptr<SkillArchiveInfo> record) {
    if (record && mPlayArchiveInfo) mPlayArchiveInfo->mSkillArchiveDict.Set(record->mId, record);
}

std::shared_ptr<SkillArchiveInfo> PlayerArchiveMgr::GetSkillArchive(uint32_t skillId) const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mSkillArchiveDict.Find(skillId) : nullptr;
}

// Refuses a skill that already has a record, which keeps its level from being set back to 1. The
// new record is in memory only until SaveSkillData is called.
bool PlayerArchiveMgr::UnlockOneSkill(uint32_t skillId) {
    if (!mPlayArchiveInfo || !mItems.IsValid(skillId) || GetSkillArchive(skillId)) return false;
    auto record = std::make_shared<SkillArchiveInfo>();
    record->mId = skillId;
    record->mLvl = 1;
    AddSkillArchiveInList(record);
    return true;
}

void PlayerArchiveMgr::LoadRaceModeTipsData() {
    // Needed here because the loop writes to the archive directly, not through an Add method that
    // checks for null itself.
    if (!mPlayArchiveInfo) return;
    std::string text = ArchiveStore::Current().GetString(LocalStorgeConst::RACE_MODE_TIPS);
    for (const std::string& piece : ArchiveText::Split(text, ArchiveText::RECORD_SEP))
        if (auto tip = ArchiveText::ParseRaceModeTip(piece)) mPlayArchiveInfo->mRaceModeTips.Set(tip->first, tip->second);
}

// Joins all modes into one string under a single key, so a save before the load would wipe the
// stored counts.
void PlayerArchiveMgr::SaveRaceModeTipsData(bool save) {
    if (!mPlayArchiveInfo) return;
    std::vector<std::string> texts;
    for (const auto& [mode, count] : mPlayArchiveInfo->mRaceModeTips) texts.push_back(ArchiveText::RaceModeTipText(mode, count));
    ArchiveStore::Current().SetString(LocalStorgeConst::RACE_MODE_TIPS, ArchiveText::JoinList(texts));
    if (save) ArchiveStore::Current().Save();
}
