/*
 * Writes save records as separated text and reads them back. Reading goes in layers: Split cuts a
 * list into pieces and a piece into fields, the number parsers check each field, and a record is
 * built only once all its numbers have parsed, so a half-read record is never returned. A piece
 * with too few fields is dropped silently, since lists can contain empty pieces, while a bad
 * number is logged. Group reads differ: they work field by field and keep what they can.
 */
#include "data/archive/ArchiveText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"

namespace {

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Succeeds only when the number uses up the whole text and fits T: from_chars alone would accept
// "12a" as 12, and 4294967296 is out of range for uint32_t.
template <typename T>
std::optional<T> Whole(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ArchiveText::JoinList(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records) {
        text += record;
        text.push_back(RECORD_SEP);
    }
    // Records "a" and "b" give "a|b|" and then "a|b". Only one character goes, so records that end
    // in "|" themselves, "x|" and "y|", give "x||y|", which Split returns as "x", "", "y" and "".
    if (!text.empty()) text.pop_back();
    return text;
}

std::vector<std::string> ArchiveText::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a piece even when it is empty: "a," gives "a"
            // and "".
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string ArchiveText::JoinFields(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text.push_back(FIELD_SEP);
        text += fields[i];
    }
    return text;
}

std::optional<uint32_t> ArchiveText::ParseUInt(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    return Whole<uint32_t>(text);
}

std::optional<int32_t> ArchiveText::ParseInt(std::string_view text) {
    // The sign is left out of the digit check only; the conversion gets the full text, so
    // -2147483648 still fits. A lone "-" leaves no digits and is refused.
    std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!AllDigits(digits)) return std::nullopt;
    return Whole<int32_t>(text);
}

std::optional<float> ArchiveText::ParseDecimal(std::string_view text) {
    size_t dot = text.find('.');
    // Without a dot, substr takes the whole text. Both sides of a dot need digits, so ".5", "5.",
    // "1e5" and "-1" are refused before from_chars sees them.
    if (!AllDigits(text.substr(0, dot))) return std::nullopt;
    if (dot != std::string_view::npos && !AllDigits(text.substr(dot + 1))) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ArchiveText::FloatText(float value) { return KivoUtility::ConvertHelper::FloatToString(value); }

std::string ArchiveText::QuestText(const Quest& quest) {
    return JoinFields({std::to_string(quest.id), KivoUtility::ConvertHelper::EnumToString(quest.state),
                       std::to_string(quest.num), std::to_string(quest.den)});
}

std::optional<ArchiveText::Quest> ArchiveText::ParseQuest(std::string_view piece) {
    std::vector<std::string> fields = Split(piece, FIELD_SEP);
    // Fields past the fourth are ignored.
    if (fields.size() < 4) return std::nullopt;
    std::optional<uint32_t> id = ParseUInt(fields[0]);
    std::optional<uint32_t> num = ParseUInt(fields[2]);
    std::optional<uint32_t> den = ParseUInt(fields[3]);
    if (!id || !num || !den) {
        LogBadPiece("quest", piece);
        return std::nullopt;
    }
    Quest quest;
    quest.id = *id;
    // An unknown state name does not reject the record: the id and the progress are kept and the
    // state falls back to Null.
    quest.state = KivoUtility::ConvertHelper::StringToEnum(fields[1], ETaskState::Null);
    quest.num = *num;
    quest.den = *den;
    return quest;
}

std::string ArchiveText::MissionText(const MissionArchiveInfo& record) {
    return JoinFields({std::to_string(record.mId), std::to_string(record.mIsLock), std::to_string(record.mStarCnt),
                       FloatText(record.mFinishBestTime)});
}

std::shared_ptr<MissionArchiveInfo> ArchiveText::ParseMission(std::string_view piece, uint32_t chapterId) {
    std::vector<std::string> fields = Split(piece, FIELD_SEP);
    if (fields.size() < 4) return nullptr;
    std::optional<uint32_t> id = ParseUInt(fields[0]);
    std::optional<uint32_t> isLock = ParseUInt(fields[1]);
    std::optional<uint32_t> stars = ParseUInt(fields[2]);
    std::optional<float> bestTime = ParseDecimal(fields[3]);
    if (!id || !isLock || !stars || !bestTime) {
        LogBadPiece("mission", piece);
        return nullptr;
    }
    auto record = std::make_shared<MissionArchiveInfo>();
    record->mId = *id;
    // The chapter is not part of the mission text, so it has to come from the caller.
    record->mChapterId = chapterId;
    record->mIsLock = *isLock;
    record->mStarCnt = *stars;
    record->mFinishBestTime = *bestTime;
    return record;
}

std::string ArchiveText::SkillText(const SkillArchiveInfo& record) {
    return JoinFields({std::to_string(record.mId), std::to_string(record.mLvl)});
}

std::shared_ptr<SkillArchiveInfo> ArchiveText::ParseSkill(std::string_view piece) {
    std::vector<std::string> fields = Split(piece, FIELD_SEP);
    if (fields.size() < 2) return nullptr;
    std::optional<uint32_t> id = ParseUInt(fields[0]);
    std::optional<uint32_t> level = ParseUInt(fields[1]);
    if (!id || !level) {
        LogBadPiece("skill", piece);
        return nullptr;
    }
    auto record = std::make_shared<SkillArchiveInfo>();
    record->mId = *id;
    record->mLvl = *level;
    return record;
}

// The order of the list is the stored format: ReadGroup matches by position, so new fields belong
// at the end or older texts would load into the wrong ones.
std::string ArchiveText::GroupText(const std::vector<GroupField>& fields) {
    std::vector<std::string> texts;
    for (const GroupField& field : fields)
        std::visit([&](auto* value) { texts.push_back(std::to_string(*value)); }, field);
    return JoinFields(texts);
}

void ArchiveText::ReadGroup(std::string_view key, std::string_view text, const std::vector<GroupField>& fields) {
    std::vector<std::string> pieces = Split(text, FIELD_SEP);
    // With three fields, "5,x,7" sets the first to 5, keeps the second, and sets the third to 7;
    // "5" alone leaves the last two as they were.
    for (size_t i = 0; i < pieces.size() && i < fields.size(); ++i) {
        bool read = std::visit(
            [&](auto* value) {
                // int64_t holds the full range of both kinds, so the two parsers share one result
                // type and the cast back loses nothing.
                std::optional parsed = std::is_same_v<decltype(value), uint32_t*>
                                           ? std::optional<int64_t>(ParseUInt(pieces[i]))
                                           : std::optional<int64_t>(ParseInt(pieces[i]));
                if (parsed) *value = static_cast<std::remove_pointer_t<decltype(value)>>(*parsed);
                return parsed.has_value();
            },
            fields[i]);
        if (!read) LogBadPiece(key, pieces[i]);
    }
}

std::string ArchiveText::RaceModeTipText(ERaceMode mode, uint32_t count) {
    return JoinFields({KivoUtility::ConvertHelper::EnumToString(mode), std::to_string(count)});
}

std::optional<std::pair<ERaceMode, uint32_t>> ArchiveText::ParseRaceModeTip(std::string_view piece) {
    std::vector<std::string> fields = Split(piece, FIELD_SEP);
    if (fields.size() < 2) return std::nullopt;
    std::optional<uint32_t> count = ParseUInt(fields[1]);
    for (const KivoUtility::EnumMember& member : KivoUtility::EnumDeclarationOf<ERaceMode>().members) {
        if (member.name != fields[0]) continue;
        // A bad count leaves the loop to reach the same log line as an unknown mode name.
        if (!count) break;
        return std::make_pair(static_cast<ERaceMode>(member.value), *count);
    }
    LogBadPiece("race_mode_tips", piece);
    return std::nullopt;
}

std::string ArchiveText::RoundedText(float value) {
    // nearbyint follows the current rounding mode, which by default takes halves to even. Going
    // through an integer drops the fraction digits and the sign of a negative zero, so -0.4 gives
    // "0"; the value must fit int64_t.
    return std::to_string(static_cast<int64_t>(std::nearbyint(static_cast<double>(value))));
}

void ArchiveText::LogBadPiece(std::string_view key, std::string_view piece) {
    engine::Log::Error("Save text of " + std::string(key) + " skipped, it does not read: " + engine::Log::Excerpt(piece));
}
