#pragma once

#include <string_view>

#include "data/config/CfgCollector.h"
#include "data/config/TaskCfg.h"

/// The catalogue of daily tasks ("Config/Task/DailyTask"), in file order.
class TaskCfgCollector : public CfgCollector<TaskCfg> {
public:
    /// The XML names of the task resource.
    struct Cfg {
        static constexpr std::string_view Root = "Task";
        static constexpr std::string_view info = "info";
        static constexpr std::string_view id = "id";
        static constexpr std::string_view type = "type";
        static constexpr std::string_view starCnt = "starCnt";
        static constexpr std::string_view desc = "desc";
        static constexpr std::string_view award_Coin = "award_Coin";
        static constexpr std::string_view award_Diamond = "award_Diamond";
        static constexpr std::string_view cond1 = "cond1";
    };

    TaskCfgCollector() : CfgCollector(mTaskCfgDict) {}

    /// Add the rows of the resource; true when its "Task" element was found and read.
    bool LoadConfig(std::string_view configFilePath);

    Dict mTaskCfgDict;
};
