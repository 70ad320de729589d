/*
 * Turns the rows of the achievement resource into shared records and files each in the table under
 * its id. Texts are resolved during the load, so a row's type and goal must be read before the
 * description that quotes them. When an id comes twice, AddCfg keeps the earlier row.
 */
#include "data/config/AchievementCfgCollector.h"

#include <memory>

#include "data/config/CfgText.h"
#include "data/config/QuestFileReader.h"
#include "foundation/ConfigXml.h"
#include "foundation/ConvertHelper.h"

bool AchievementCfgCollector::LoadConfig(std::string_view configFilePath) {
    return QuestFileReader::Read(configFilePath, Cfg::Root, [this](const ConfigXml& x, uint32_t id) {
        auto row = std::make_shared<AchievementCfg>();
        row->mId = id;
        row->mType = KivoUtility::ConvertHelper::StringToEnum(x.GetAttrib_String(Cfg::type), EAchievementType::Unknow);
        row->mStep = static_cast<uint8_t>(x.GetAttrib_UInt(Cfg::step));
        row->mPointCnt = x.GetAttrib_UInt(Cfg::PointCnt);
        row->mCond1 = x.GetAttrib_UInt(Cfg::cond1);
        row->mAward_Coin = x.GetAttrib_Int(Cfg::award_Coin);
        row->mAward_Diamond = x.GetAttrib_Int(Cfg::award_Diamond);
        row->mName = CfgText::Get(x.GetAttrib_String(Cfg::name));
        std::string descKey = x.GetAttrib_String(Cfg::desc);
        row->mDesc = row->mType == EAchievementType::FinishMission ? CfgText::Get(descKey, MissionLabel(row->mCond1))
                                                                   : CfgText::Get(descKey, row->mCond1);
        AddCfg(row);
    });
}

EAchievementType AchievementCfgCollector::GetAchievementType(uint32_t id) const {
    Row row = GetData(id);
    return row ? row->mType : EAchievementType::Unknow;
}

std::string AchievementCfgCollector::MissionLabel(uint32_t missionId) {
    // Mission 20 leaves remainder 0 and so takes number 10, with chapter (20 + 9) / 10 = 2, giving
    // "2-10". The wider type keeps the + 9 from wrapping for very large ids.
    uint32_t number = missionId % 10 == 0 ? 10 : missionId % 10;
    return std::to_string((static_cast<uint64_t>(missionId) + 9) / 10) + "-" + std::to_string(number);
}
