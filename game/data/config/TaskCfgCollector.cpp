/*
 * Fills the daily task catalogue from its resource. QuestFileReader walks the file and passes a
 * row with its id to the lambda, which builds a TaskCfg and adds it.
 */
#include "data/config/TaskCfgCollector.h"

#include <memory>

#include "data/config/CfgText.h"
#include "data/config/QuestFileReader.h"
#include "foundation/ConfigXml.h"
#include "foundation/ConvertHelper.h"

bool TaskCfgCollector::LoadConfig(std::string_view configFilePath) {
    return QuestFileReader::Read(configFilePath, Cfg::Root, [this](const ConfigXml& x, uint32_t id) {
        auto row = std::make_shared<TaskCfg>();
        row->mId = id;
        // A type text that matches no enumerator falls back to Unknow, and the row is still added.
        row->mType = KivoUtility::ConvertHelper::StringToEnum(x.GetAttrib_String(Cfg::type), EDailyTaskType::Unknow);
        // Kept in a byte, as the archive stores it.
        row->mStarCnt = static_cast<uint8_t>(x.GetAttrib_UInt(Cfg::starCnt));
        row->mAward_Coin = x.GetAttrib_Int(Cfg::award_Coin);
        row->mAward_Diamond = x.GetAttrib_Int(Cfg::award_Diamond);
        row->mCond1 = x.GetAttrib_Int(Cfg::cond1);
        // Must come after mCond1 is set, because the goal count is formatted into the text here.
        row->mDesc = CfgText::Get(x.GetAttrib_String(Cfg::desc), row->mCond1);
        AddCfg(row);
    });
}
