#pragma once

// Server activities for the meta-game's tests: rows loaded into the activity table as a list from the game
// server would be, with the archive's records made for them.

#include <cstdint>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/BtnActionType.h"
#include "data/config/EActivityType.h"
#include "net/messages/ActivityInfo.h"

/// One activity as the server sends it: id, kind, parameter, button action and its reward positions.
inline ActivityInfo ServerActivity(int32_t id, EActivityType type, int32_t param,
                                   BtnActionType action = BtnActionType::None, std::vector<uint32_t> items = {},
                                   std::vector<uint32_t> counts = {}) {
    ActivityInfo info;
    info.m_Id = id;
    info.m_Type = static_cast<int32_t>(type);
    info.m_Param = param;
    info.m_BtnActionType = static_cast<uint8_t>(action);
    info.m_ItemType = std::move(items);
    info.m_ItemValue = std::move(counts);
    return info;
}

/// The activity table replaced by the list, and the archive's records brought up to it.
inline void LoadServerActivities(const std::vector<ActivityInfo>& list) {
    ItemSystem::instance().pActCfgCollector().LoadDataFromRemoteNew(&list);
    PlayerArchiveMgr::instance().InitActivitiesArchiveDict();
}
