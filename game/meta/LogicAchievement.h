#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/OrderedDict.h"
#include "data/archive/ETaskState.h"
#include "data/config/AchievementCfg.h"
#include "data/config/EAchievementType.h"

/// Progress on the player's achievements from the events the game reports, the finish tip (held back while
/// a race runs) and the claim of a finished achievement's award. The entries live in the save archive, the
/// rows in the achievement table.
class LogicAchievement {
public:
    using Row = std::shared_ptr<const AchievementCfg>;

    static LogicAchievement& instance();
    static bool isInstanceExist();

    /// Whether the kind reports a current total (set) rather than an increment (added).
    static bool IsAbsolute(EAchievementType type);

    /// Progress of every accepted entry of the kind; a finish cuts it to the target. Null when nothing
    /// matched, Finish or Upate as the last matching entry went; stored with a flush when save is set.
    ETaskState CheckAndFinishAchievement(EAchievementType AchievementType, uint32_t thisCount, bool save);
    /// Pay a finished achievement and mark it claimed, in one save; false (nothing changes) otherwise.
    bool GetAchievementAward(uint32_t AchievementId);
    /// The entries in state Finish.
    uint32_t GetFinishAchievementCount() const;
    /// Every row of the achievement table.
    std::vector<Row> GetAllList() const;

    // The table of its own, which nothing fills.
    Row GetData(uint32_t id) const { return mAchievementCfgDict.Find(id); }
    bool IsValidActivity(uint32_t id) const { return mAchievementCfgDict.Contains(id); }
    void ClearData() { mAchievementCfgDict.Clear(); }
    void RequireActivitiesList() {}
    void ShowUI() {}

    OrderedDict<uint32_t, Row> mAchievementCfgDict;
};
