#pragma once

#include <string_view>
#include <vector>

#include "data/config/ActivityCfg.h"
#include "data/config/CfgCollector.h"

class ActivityInfo;
class ActivityUnit;

/// The activities the game server announces: empty at start-up, replaced as a whole by each list.
class ActivityCfgCollector : public CfgCollector<ActivityCfg> {
public:
    /// The XML names of the activity file, which nothing loads.
    struct Cfg {
        static constexpr std::string_view Root = "Activities";
        static constexpr std::string_view info = "info";
        static constexpr std::string_view id = "id";
        static constexpr std::string_view ver = "ver";
        static constexpr std::string_view type = "type";
        static constexpr std::string_view bRepeat = "bRepeat";
        static constexpr std::string_view name = "name";
        static constexpr std::string_view tips = "tips";
        static constexpr std::string_view btnActionType = "btnActionType";
        static constexpr std::string_view btnAction = "btnAction";
        static constexpr std::string_view valid_begin = "valid_begin";
        static constexpr std::string_view valid_end = "valid_end";
        static constexpr std::string_view coin = "coin";
        static constexpr std::string_view diamond = "diamond";
        static constexpr std::string_view item1 = "item1";
        static constexpr std::string_view item2 = "item2";
        static constexpr std::string_view item3 = "item3";
        static constexpr std::string_view cnt1 = "cnt1";
        static constexpr std::string_view cnt2 = "cnt2";
        static constexpr std::string_view cnt3 = "cnt3";
        static constexpr std::string_view cond1 = "cond1";
        static constexpr std::string_view text = "text";
    };

    ActivityCfgCollector() : CfgCollector(mActCfgDict) {}

    /// Replace the table by the newer server list; null: false and the table kept. Entries with id 0
    /// and repeated ids are dropped; reward lists of unequal length are cut to the shorter (logged).
    bool LoadDataFromRemoteNew(const std::vector<ActivityInfo>* list);
    /// The same for the older list.
    bool LoadDataFromRemote(const std::vector<ActivityUnit>* list);
    /// Replace the table by the rows of an "Activities" file; true when its root was found.
    bool LoadConfig(std::string_view configFilePath);

    Dict mActCfgDict;
};
