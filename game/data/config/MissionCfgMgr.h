#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/archive/MissionArchiveInfo.h"
#include "data/config/ItemQueryTable.h"
#include "data/config/MissionCfg.h"
#include "engine/ui/SpriteLookup.h"

class ConfigXml;

/// The mission table: the section "MissionCfg" of the item resource, registered as items of kind
/// Mission in file order. Its row elements are read strictly in order. Answers the chapter and unlock
/// queries of the mission pages, the archive and the race end.
class MissionCfgMgr : public ItemQueryTable {
public:
    /// The XML names of the mission section.
    struct Cfg {
        static constexpr std::string_view Root = "MissionCfg";
        static constexpr std::string_view Mission = "Mission";
        static constexpr std::string_view Type_Attr = "type";
        static constexpr std::string_view ChapterID_Attr = "ChapterId";
        static constexpr std::string_view EndlessMode_Attr = "EndlessMode";
        static constexpr std::string_view MissionShowID_Attr = "MissionShowId";
        static constexpr std::string_view ID_Attr = "id";
        static constexpr std::string_view ChapterTitle = "ChapterTitle";
        static constexpr std::string_view ChapterDesc = "ChapterDesc";
        static constexpr std::string_view Desc = "Desc";
        static constexpr std::string_view SceneName = "SceneName";
        static constexpr std::string_view IsBackwardScene = "IsBackward";
        static constexpr std::string_view RaceMode = "RaceMode";
        static constexpr std::string_view Lap = "Lap";
        static constexpr std::string_view Deadline = "Deadline";
        static constexpr std::string_view StarCond1Desc = "StarCond1Desc";
        static constexpr std::string_view StarCond2Desc = "StarCond2Desc";
        static constexpr std::string_view StarCond3Desc = "StarCond3Desc";
        static constexpr std::string_view StarCond3DescAttr = "sec";
        static constexpr std::string_view TimeLimit = "TimeLimit";
        static constexpr std::string_view IsBoss = "IsBoss";
        static constexpr std::string_view NeedStarCnt = "NeedStarCnt";
        static constexpr std::string_view NeedPreMissionStarCnt = "NeedPreMissionStar";
    };

    explicit MissionCfgMgr(ItemInfoDict& dict) : ItemQueryTable(dict, EItemType::Mission, true) {}

    /// Read the mission section of a document the caller opened; true when it was found and read.
    bool LoadConfig(ConfigXml& config);

    /// The number of distinct chapters among the missions that are no endless map.
    uint32_t GetChapterCnt() const;
    /// A new list of the chapter's missions, without endless maps and challenge-mode rows.
    std::vector<ItemInfoPtr> GetListByChapterId(uint32_t chapterId) const;
    /// The title sprite of the chapter's first mission (endless maps included); none without one.
    std::optional<engine::SpriteInfo> GetChapterTitleByChapterId(uint32_t chapterId) const;
    /// The description of the chapter's first mission; empty without one.
    std::string GetChapterDescByChapterId(uint32_t chapterId) const;
    /// Copy the archive's lock flags into the missions; one without a record is locked.
    void RefreshIsLock();
    /// Whether the mission after currentId can be unlocked: it and both archive records exist, the star
    /// total reaches its need and the current mission's stars its need of the previous mission. The
    /// next mission's record and item are always handed out (null when missing); nothing is changed.
    bool IfCanUnlockNextMission(uint32_t currentId, std::shared_ptr<MissionArchiveInfo>& nextArchive,
                                ItemInfoPtr& nextInfo) const;

private:
    /// The first mission of the chapter in file order, endless maps included.
    ItemInfoPtr FirstOfChapter(uint32_t chapterId) const;
};
