#pragma once

#include <string>
#include <string_view>

#include "data/config/AchievementCfg.h"
#include "data/config/CfgCollector.h"

/// The catalogue of achievements ("Config/Achievement/Achievement"), in file order.
class AchievementCfgCollector : public CfgCollector<AchievementCfg> {
public:
    /// The XML names of the achievement resource.
    struct Cfg {
        static constexpr std::string_view Root = "Achievement";
        static constexpr std::string_view info = "info";
        static constexpr std::string_view id = "id";
        static constexpr std::string_view type = "type";
        static constexpr std::string_view step = "step";
        static constexpr std::string_view name = "name";
        static constexpr std::string_view desc = "desc";
        static constexpr std::string_view PointCnt = "PointCnt";
        static constexpr std::string_view award_Coin = "award_Coin";
        static constexpr std::string_view award_Diamond = "award_Diamond";
        static constexpr std::string_view cond1 = "cond1";
    };

    AchievementCfgCollector() : CfgCollector(mAchievementCfgDict) {}

    /// Add the rows of the resource; true when its "Achievement" element was found and read.
    bool LoadConfig(std::string_view configFilePath);
    /// The row's kind; Unknow for an id without a row.
    EAchievementType GetAchievementType(uint32_t id) const;
    /// The mission label of a FinishMission goal: chapter "-" number, ten missions a chapter (21 is "3-1").
    static std::string MissionLabel(uint32_t missionId);

    Dict mAchievementCfgDict;
};
