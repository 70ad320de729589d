/*
 * Fixes the text format in which the archive keeps its records: fields joined by commas, records
 * joined by bars, numbers in plain decimal and states and modes by name. Most tests check both
 * directions, writing a record and parsing it back, along with the input that has to be refused.
 * The last test combines list splitting with the achievement record's own reader, whose text ends
 * in a bar of its own.
 */
#include "data/archive/ArchiveText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/archive/AchievementArchiveInfo.h"
#include "engine/core/Log.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(ArchiveTextTest, ListsJoinRecordsByBarAndSplitBackIntoEveryPiece) {
    struct Case {
        Pieces records;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {{"11001,3"}, "11001,3"},                              // one record carries no separator
        {{"50005,7,10", "50006,10,10"}, "50005,7,10|50006,10,10"},
        {{"", ""}, "|"},                                       // records of kinds that store nothing
        {{"3,Finish,10,10|", "4,Accept,12,30|"}, "3,Finish,10,10||4,Accept,12,30|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArchiveText::JoinList(c.records), c.text);
    }
    // Empty text means no records, while otherwise n bars give n + 1 pieces, empty ones included.
    // The three bars in the last split therefore yield four pieces.
    EXPECT_TRUE(ArchiveText::Split("", '|').empty());
    EXPECT_EQ(ArchiveText::Split("|", '|'), (Pieces{"", ""}));
    EXPECT_EQ(ArchiveText::Split("3,Finish,10,10||4,Accept,12,30|", '|'), (Pieces{"3,Finish,10,10", "", "4,Accept,12,30", ""}));
    EXPECT_EQ(ArchiveText::JoinFields({"1", "0", "3", "0"}), "1,0,3,0");
}

TEST(ArchiveTextTest, NumbersReadOnlyAsPlainDecimalsThatFit) {
    EXPECT_EQ(ArchiveText::ParseUInt("0"), 0u);
    EXPECT_EQ(ArchiveText::ParseUInt("4294967295"), 4294967295u);
    // 4294967296 is one above the largest 32-bit value and is refused instead of wrapping to 0.
    // Signs, spaces and trailing characters are refused too, so no number is read from part of a
    // text.
    for (const char* bad : {"", "4294967296", "-1", "+1", " 1", "1 ", "0x10", "1.0", "12a"})
        EXPECT_FALSE(ArchiveText::ParseUInt(bad)) << bad;
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // before it would have a wider type.
    EXPECT_EQ(ArchiveText::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ArchiveText::ParseInt("1"), 1);
    for (const char* bad : {"", "-", "2147483648", "+1", "--1", "1e3"}) EXPECT_FALSE(ArchiveText::ParseInt(bad)) << bad;
    EXPECT_EQ(ArchiveText::ParseDecimal("12"), 12.0f);
    EXPECT_EQ(ArchiveText::ParseDecimal("12.5"), 12.5f);
    // A dot needs digits on both sides, and there is no sign or exponent.
    for (const char* bad : {"", ".5", "5.", "-1", "1e3", "inf", "nan", "1.2.3"}) EXPECT_FALSE(ArchiveText::ParseDecimal(bad)) << bad;
    // A best time is written as the float's shortest text.
    EXPECT_EQ(ArchiveText::FloatText(0.0f), "0");
    EXPECT_EQ(ArchiveText::FloatText(83.25f), "83.25");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ArchiveText::RoundedText(2.5f), "2");
    EXPECT_EQ(ArchiveText::RoundedText(3.5f), "4");
    EXPECT_EQ(ArchiveText::RoundedText(0.4f), "0");
}

TEST(ArchiveTextTest, QuestRecordsByStateName) {
    EXPECT_EQ(ArchiveText::QuestText({7, ETaskState::Accept, 1, 3}), "7,Accept,1,3");
    // The state's text is part of the stored format. If it changed, records saved with the old
    // text would read back with the state Null.
    EXPECT_EQ(ArchiveText::QuestText({9, ETaskState::Upate, 0, 2}), "9,Upate,0,2");
    std::optional<ArchiveText::Quest> quest = ArchiveText::ParseQuest("12,Finish,2,2,extra");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->id, 12u);
    EXPECT_EQ(quest->state, ETaskState::Finish);
    EXPECT_EQ(quest->num, 2u);
    EXPECT_EQ(quest->den, 2u);

    engine::LogCapture log;
    // A state name that is not known does not cost the record: it is still returned, with Null as
    // its state. Missing fields or a bad number refuse the whole record.
    std::optional<ArchiveText::Quest> unknownState = ArchiveText::ParseQuest("5,Done,1,4");
    ASSERT_TRUE(unknownState);
    EXPECT_EQ(unknownState->state, ETaskState::Null);
    EXPECT_FALSE(ArchiveText::ParseQuest("5,,1").has_value());
    EXPECT_FALSE(ArchiveText::ParseQuest("").has_value());
    // The calls above may have logged already, so the count is taken here to tie the new entry to
    // the bad number alone.
    size_t logged = log.Count();
    EXPECT_FALSE(ArchiveText::ParseQuest("5,Accept,x,4").has_value());
    EXPECT_GT(log.Count(), logged);
}

TEST(ArchiveTextTest, MissionSkillAndTipRecords) {
    MissionArchiveInfo mission;
    mission.mId = 3;
    mission.mIsLock = 1;
    // The order is id, lock, stars, best time.
    EXPECT_EQ(ArchiveText::MissionText(mission), "3,1,0,0");
    mission.mFinishBestTime = 61.5f;
    EXPECT_EQ(ArchiveText::MissionText(mission), "3,1,0,61.5");
    // The chapter is the one of the key the record stands under.
    std::shared_ptr<MissionArchiveInfo> read = ArchiveText::ParseMission("2,0,3,61.5", 3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mId, 2u);
    EXPECT_EQ(read->mChapterId, 3u);
    EXPECT_EQ(read->mIsLock, 0u);
    EXPECT_EQ(read->mStarCnt, 3u);
    EXPECT_EQ(read->mFinishBestTime, 61.5f);
    engine::LogCapture log;
    // Refused for having three fields instead of four; the next one because the star count is
    // unsigned and takes no minus.
    EXPECT_FALSE(ArchiveText::ParseMission("2,0,3", 1));
    EXPECT_FALSE(ArchiveText::ParseMission("2,0,-3,0", 1));

    SkillArchiveInfo skill;
    skill.mId = 11001;
    skill.mLvl = 3;
    EXPECT_EQ(ArchiveText::SkillText(skill), "11001,3");
    ASSERT_TRUE(ArchiveText::ParseSkill("11002,0"));
    EXPECT_EQ(ArchiveText::ParseSkill("11002,7")->mLvl, 7u);
    EXPECT_FALSE(ArchiveText::ParseSkill("11002"));

    EXPECT_EQ(ArchiveText::RaceModeTipText(ERaceMode::JingSuSaiMode, 1), "JingSuSaiMode,1");
    auto tip = ArchiveText::ParseRaceModeTip("TaoTaiSaiMode,1");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->first, ERaceMode::TaoTaiSaiMode);
    EXPECT_EQ(tip->second, 1u);
    // The table's own mode text without the suffix is no mode name; numbers are no names either.
    for (const char* bad : {"JingSuSai,1", "2,1", "TaoTaiSaiMode,x", "TaoTaiSaiMode"})
        EXPECT_FALSE(ArchiveText::ParseRaceModeTip(bad)) << bad;
    EXPECT_TRUE(log.Contains("JingSuSai,1"));
}

TEST(ArchiveTextTest, GroupsTakeTheLeadingFieldsPresentAndKeepTheRest) {
    uint32_t a = 0, b = 0, c = 7;
    int32_t flag = 0;
    // The group holds pointers, so reading writes straight into these variables, in this order.
    // The pointer's type decides whether a minus sign is accepted: flag takes one, the others do
    // not.
    std::vector<ArchiveText::GroupField> group{&a, &b, &flag, &c};
    ArchiveText::ReadGroup("Key", "5,2", group);
    EXPECT_EQ(a, 5u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(c, 7u);

    engine::LogCapture log;
    // Fields are matched by position: x leaves a at 5, 3 goes to b, -1 to flag and 4 to c.
    ArchiveText::ReadGroup("Key", "x,3,-1,4,99", group);  // a bad field keeps its value; extra ones are ignored
    EXPECT_EQ(a, 5u);
    EXPECT_EQ(b, 3u);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(c, 4u);
    EXPECT_TRUE(log.Contains("Key"));
    // Only a changes, to 1. The fields after b are absent and keep -1 and 4, which gives the text
    // below.
    ArchiveText::ReadGroup("Key", "1,-1", group);  // no sign for an unsigned field
    EXPECT_EQ(b, 3u);
    EXPECT_EQ(ArchiveText::GroupText(group), "1,3,-1,4");
}

}  // namespace

namespace {

TEST(AchievementArchiveInfoTest, TwoRecordsOfAKindStandBetweenDoubleBarsAndReadBackAsTwo) {
    AchievementArchiveInfo first, second;
    first.mId = 3;
    first.mAchiState = ETaskState::Finish;
    first.mNumProgress = first.mDenProgress = 10;
    second.mId = 4;
    second.mAchiState = ETaskState::Accept;
    second.mNumProgress = 12;
    second.mDenProgress = 30;
    EXPECT_EQ(first.ToString(), "3,Finish,10,10|");
    std::string list = ArchiveText::JoinList({first.ToString(), second.ToString()});
    EXPECT_EQ(list, "3,Finish,10,10||4,Accept,12,30|");

    std::vector<AchievementArchiveInfo> read;
    // The list splits into four pieces, the two records and an empty piece after each. UnSerialize
    // refuses the empty ones, which leaves two.
    for (const std::string& piece : ArchiveText::Split(list, ArchiveText::RECORD_SEP)) {
        AchievementArchiveInfo record;
        // The text holds no type, so the reader of the list has to set it; UnSerialize leaves it
        // untouched.
        record.mAchiType = EAchievementType::WinCnt;
        if (record.UnSerialize(piece)) read.push_back(record);
    }
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].mId, 4u);
    EXPECT_EQ(read[1].mAchiState, ETaskState::Accept);
    EXPECT_EQ(read[1].mNumProgress, 12u);
    EXPECT_EQ(read[1].mDenProgress, 30u);
    EXPECT_EQ(read[1].mAchiType, EAchievementType::WinCnt);
    AchievementArchiveInfo record;
    EXPECT_FALSE(record.UnSerialize(""));
    EXPECT_FALSE(record.UnSerialize("5,Accept,1"));
}

}  // namespace
