/*
 * Moves entries in the player's archive from Accept to Finish as events are reported, and from
 * Finish to GetAward when the award is claimed. The table row supplies an entry's kind and award,
 * the archive record its progress, target and state, so both steps need the two together. A finish
 * tip not yet shown is remembered behind MetaHooks and tried again by a later report.
 */
#include "meta/LogicAchievement.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/QuestAward.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
const AchievementCfgCollector& Rows() { return ItemSystem::instance().pAchievementCfgCollector(); }

void RefreshRedPoint() {
    if (MetaPages::IsLive("UIPMainShortcut")) MetaHooks::Current().mUIPMainShortcutRefreshUI_RedPoint_Achievement();
}

}  // namespace

LogicAchievement& LogicAchievement::instance() { return Singleton<LogicAchievement>::Instance(); }

bool LogicAchievement::isInstanceExist() { return Singleton<LogicAchievement>::IsLoadInstance(); }

bool LogicAchievement::IsAbsolute(EAchievementType type) {
    using T = EAchievementType;
    return type == T::StarCnt || type == T::GunCnt || type == T::CharaCnt || type == T::FinishMission || type == T::PetCnt;
}

ETaskState LogicAchievement::CheckAndFinishAchievement(EAchievementType type, uint32_t thisCount, bool save) {
    MetaHooks& hooks = MetaHooks::Current();
    // Read before the loop, so a tip left from an earlier report survives into this one.
    bool pending = hooks.mLogicMainMenuIsFinishAchievement_Tips();
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (!info) return ETaskState::Null;
    auto list = info->GetAchievementArchiveList();
    if (list.empty()) return ETaskState::Null;
    ETaskState result = ETaskState::Null;
    for (const auto& record : list) {
        Row row = Rows().GetData(record->mId);
        if (!row || row->mType != type || record->mAchiState != ETaskState::Accept) continue;
        // With 8 of 10 stored, a report of 5 sets an absolute kind to 5 but takes an incremental
        // one to 13, which is then cut to 10 and finished.
        record->mNumProgress = IsAbsolute(type) ? thisCount : record->mNumProgress + thisCount;
        result = ETaskState::Upate;
        if (record->mNumProgress >= record->mDenProgress) {
            record->mNumProgress = record->mDenProgress;
            record->mAchiState = ETaskState::Finish;
            result = ETaskState::Finish;
            // A later matching entry may set result back to Upate; pending still remembers that
            // something finished.
            pending = true;
        }
    }
    if (result != ETaskState::Null) Archive().SaveAchievementData(save);
    // An earlier tip still pending shows too, even when this report finished nothing.
    if (pending && QuestAward::ShowFinishTip("Finish.Achievement.FloatTips", hooks.mLogicMainMenuSetFinishAchievement_Tips))
        RefreshRedPoint();
    return result;
}

bool LogicAchievement::GetAchievementAward(uint32_t AchievementId) {
    Row row = Rows().GetData(AchievementId);
    auto record = Archive().GetAchievementArchive(AchievementId);
    if (!row || !record || record->mAchiState != ETaskState::Finish) return false;
    std::optional<QuestAward> award = QuestAward::Of(row->mAward_Coin, row->mAward_Diamond);
    if (!award) return false;
    // Opened before the payment and alive until the return, so the scope spans both the currency
    // change and the claimed state.
    SimpleLSManager::SaveScope scope;
    award->Pay(EUpdateSource::AchievementAward, false);
    // Set before the red point refresh, so the refresh finds this entry already claimed.
    record->mAchiState = ETaskState::GetAward;
    RefreshRedPoint();
    MetaPages::RefreshMainWallet();
    Archive().SaveAchievementData(true);
    return true;
}

uint32_t LogicAchievement::GetFinishAchievementCount() const {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (!info) return 0;
    uint32_t count = 0;
    for (const auto& record : info->GetAchievementArchiveList()) count += record->mAchiState == ETaskState::Finish;
    return count;
}

std::vector<LogicAchievement::Row> LogicAchievement::GetAllList() const { return Rows().GetAllList(); }
