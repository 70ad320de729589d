/*
 * Converts an achievement record to and from the shared quest text; its kind is not written, and a
 * text that fails to parse leaves every field unchanged.
 */
#include "data/archive/AchievementArchiveInfo.h"

#include <optional>

#include "data/archive/ArchiveText.h"

std::string AchievementArchiveInfo::ToString() const {
    return ArchiveText::QuestText({mId, mAchiState, mNumProgress, mDenProgress}) + ArchiveText::RECORD_SEP;
}

bool AchievementArchiveInfo::UnSerialize(const std::string& serData) {
    std::optional<ArchiveText::Quest> quest = ArchiveText::ParseQuest(serData);
    if (!quest) return false;
    mId = quest->id;
    mAchiState = quest->state;
    mNumProgress = quest->num;
    mDenProgress = quest->den;
    return true;
}
