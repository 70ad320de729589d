#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "data/archive/ETaskState.h"
#include "data/archive/MissionArchiveInfo.h"
#include "data/archive/SkillArchiveInfo.h"
#include "data/config/ERaceMode.h"

/// The text forms the save archive shares: lists of records joined by "|", records of fields joined by ",",
/// plain decimal numbers and the quest record id,State,num,den. Reads are strict: a number must be decimal
/// digits (a leading "-" for signed ones) that fit the width, anything else gives none.
class ArchiveText {
public:
    static constexpr char RECORD_SEP = '|';
    static constexpr char FIELD_SEP = ',';

    /// The fields of one quest record (daily task, achievement, activity).
    struct Quest {
        uint32_t id = 0;
        ETaskState state = ETaskState::Null;
        uint32_t num = 0;
        uint32_t den = 0;
    };

    /// Each record followed by "|", then the last character dropped when the text is not empty: the records
    /// joined by "|", and no records give the empty text.
    static std::string JoinList(const std::vector<std::string>& records);
    /// The pieces between the separators, empty ones included; the empty text gives none.
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// The fields joined by ",".
    static std::string JoinFields(const std::vector<std::string>& fields);

    static std::optional<uint32_t> ParseUInt(std::string_view text);
    static std::optional<int32_t> ParseInt(std::string_view text);
    /// Decimal digits with an optional fraction ("12", "12.5").
    static std::optional<float> ParseDecimal(std::string_view text);
    /// The shortest text that reads back as the same float ("0", "12.5").
    static std::string FloatText(float value);

    /// id,State,num,den with the state's member name.
    static std::string QuestText(const Quest& quest);
    /// None for fewer than four fields or a bad number (logged); a state that names no member reads as Null
    /// (logged by the conversion).
    static std::optional<Quest> ParseQuest(std::string_view piece);

    /// id,isLock,stars,bestTime.
    static std::string MissionText(const MissionArchiveInfo& record);
    /// A record of that chapter; none for fewer than four fields or a bad number (logged).
    static std::shared_ptr<MissionArchiveInfo> ParseMission(std::string_view piece, uint32_t chapterId);
    /// id,level.
    static std::string SkillText(const SkillArchiveInfo& record);
    /// None for fewer than two fields or a bad number (logged).
    static std::shared_ptr<SkillArchiveInfo> ParseSkill(std::string_view piece);

    /// One number of a group, unsigned or signed.
    using GroupField = std::variant<uint32_t*, int32_t*>;
    /// A group of numbers joined by "," (the counters, the endless values), in order.
    static std::string GroupText(const std::vector<GroupField>& fields);
    /// As many leading fields as the text has go into the group in order, the others keep their values;
    /// a field that is no number of its kind keeps its value and is logged with the key.
    static void ReadGroup(std::string_view key, std::string_view text, const std::vector<GroupField>& fields);

    /// ModeName,count with the race mode's member name.
    static std::string RaceModeTipText(ERaceMode mode, uint32_t count);
    /// None for fewer than two fields, a name that is no race mode or a bad count (logged).
    static std::optional<std::pair<ERaceMode, uint32_t>> ParseRaceModeTip(std::string_view piece);

    /// The value rounded to the nearest whole number, halves to the even one ("2" for 2.5, "4" for 3.5).
    static std::string RoundedText(float value);
    /// Logs a stored piece that was dropped because a number or a name in it does not read.
    static void LogBadPiece(std::string_view key, std::string_view piece);
};
