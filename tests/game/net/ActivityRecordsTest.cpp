/*
 * Decodes activity lists from hand-built bytes and checks the fields, the bounds checks and the
 * time arithmetic. Two layouts are covered: the newer one has a leading entry count and counted
 * lists and texts, the older one a fixed row of twenty units whose only variable part is the
 * content at the end. Info and Unit write one record of each kind, so a test can string several
 * together and see whether the reader finds each next start. The last test needs no bytes and sets
 * a unit's times directly.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>

#include "ReplyDecode.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "net/NetMessageBuilder.h"
#include "net/messages/C2G_GetActivityList.h"
#include "net/messages/G2C_GetActivityList.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "netpeer/WireWriter.h"

using netpeer::WireWriter;

namespace {

// One ActivityInfo on the wire; texts as str16, lists as list16.
void Info(WireWriter& w, int32_t id, std::vector<int32_t> items, std::vector<int32_t> counts, const std::string& title,
          const std::string& tips = "", const std::string& content = "")
{
    // In order: id, type, parameter, button action type, button action, begin and end time. The
    // newer-list test expects these same constants back.
    w.I32(id).I32(3).I32(10021).U8(2).U8(1).U64(1700000000).U64(1700086400);
    w.I16(static_cast<int16_t>(items.size()));
    for (int32_t v : items) w.I32(v);
    w.I16(static_cast<int16_t>(counts.size()));
    for (int32_t v : counts) w.I32(v);
    w.Str16(title).Str16(tips).Str16(content);
}

// One ActivityUnit on the wire with content of the given ASCII text (UTF-16LE).
void Unit(WireWriter& w, int32_t id, const std::string& content, int64_t begin = 0, int64_t end = 0)
{
    // In order: id, activity type, value, action type, action, begin and end. Ten reward types
    // (100 to 109) and ten reward values (0 to 9) follow, always in full.
    w.I32(id).U32(4).U32(7).U8(1).U8(2).I64(begin).I64(end);
    for (uint32_t i = 0; i < 10; ++i) w.U32(100 + i);
    for (uint32_t i = 0; i < 10; ++i) w.U32(i);
    w.Utf16Fixed("Title" + std::to_string(id), 62).Utf16Fixed("Tips", 62);
    // The length is in bytes, two for each character, so "abc" is announced as 6.
    w.U32(static_cast<uint32_t>(content.size() * 2));
    w.Utf16Fixed(content, content.size() * 2);
}

}  // namespace

TEST(ActivityRecords, NewListReadsEntriesInOrderWithEmptyListsAndTexts)
{
    WireWriter w;
    w.I16(3);
    // An entry without lists or texts comes first: if its empty fields were skipped by the wrong
    // amount, entry 7 would be read from the wrong place.
    Info(w, 0, {}, {}, "");
    Info(w, 7, {1, -2}, {5, 6}, "Double coins", "x2", "All week");
    Info(w, 8, {}, {}, "", "after empty", "");
    auto reply = Decode<G2C_GetActivityListNew>(w.Data());
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->m_ActivityList.size(), 3u);
    const ActivityInfo& a = reply->m_ActivityList[1];
    EXPECT_EQ(a.m_Id, 7);
    EXPECT_EQ(a.m_Type, 3);
    EXPECT_EQ(a.m_Param, 10021);
    EXPECT_EQ(a.m_BtnActionType, 2);
    EXPECT_EQ(a.m_BtnAction, 1);
    EXPECT_EQ(a.m_BeginTime, 1700000000u);
    EXPECT_EQ(a.m_EndTime, 1700086400u);
    // The items are sent signed but kept unsigned, so -2 comes back as 0xFFFFFFFE.
    EXPECT_EQ(a.m_ItemType, (std::vector<uint32_t>{1, 0xFFFFFFFEu}));
    EXPECT_EQ(a.m_ItemValue, (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(a.m_Title, "Double coins");
    EXPECT_EQ(a.m_Content, "All week");
    // A count of 0 is an empty list and an empty text; the next field follows the count at once.
    const ActivityInfo& b = reply->m_ActivityList[2];
    EXPECT_TRUE(b.m_ItemType.empty());
    EXPECT_EQ(b.m_Title, "");
    EXPECT_EQ(b.m_TitleTips, "after empty");
    EXPECT_EQ(b.m_Content, "");

    // No entries for a count of 0 or below.
    for (int16_t count : {0, -3}) {
        WireWriter none;
        none.I16(count);
        auto empty = Decode<G2C_GetActivityListNew>(none.Data());
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->m_ActivityList.empty());
    }
}

TEST(ActivityRecords, OlderUnitsReadFromWhereThePreviousEnded)
{
    WireWriter w;
    std::vector<std::string> contents;
    // Lengths cycle through 0, 2, 4, 1 and 3, so units differ in size and one wrong step would
    // garble all that follow.
    for (int i = 0; i < 20; ++i) contents.push_back(std::string(static_cast<size_t>((i * 7) % 5), 'a' + i % 26));
    for (int i = 0; i < 20; ++i) Unit(w, i + 1, contents[i]);
    auto reply = Decode<G2C_GetActivityList>(w.Data());
    ASSERT_TRUE(reply);
    int32_t total = 0;
    for (int i = 0; i < 20; ++i) {
        ActivityUnit& unit = reply->mActivityInfo[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(unit.GetID(), i + 1);
        EXPECT_EQ(unit.GetActivityType(), 4u);
        EXPECT_EQ(unit.GetActivityValue(), 7u);
        EXPECT_EQ(unit.GetActionType(), 1);
        EXPECT_EQ(unit.GetAction(), 2);
        EXPECT_EQ(unit.GetRewardType()[9], 109u);
        EXPECT_EQ(unit.GetRewardValue()[3], 3u);
        EXPECT_EQ(unit.GetTitle(), "Title" + std::to_string(i + 1));
        EXPECT_EQ(unit.GetTitleTips(), "Tips");
        EXPECT_EQ(unit.GetContent(), contents[i]);
        EXPECT_EQ(unit.mActContent.empty(), contents[i].empty());
        EXPECT_EQ(unit.GetSize(), ActivityUnit::FIXED_SIZE + static_cast<int32_t>(contents[i].size() * 2));
        total += unit.GetSize();
    }
    // The sizes must add up to the whole body. The fixed part is 238 bytes and the contents hold
    // 40 characters in total, so 20 * 238 + 80 = 4840.
    EXPECT_EQ(total, static_cast<int32_t>(w.Data().size()));
    EXPECT_EQ(reply->GetUnitList().size(), 20u);
    // The state is not on the wire: it starts as None and is set locally.
    EXPECT_EQ(reply->mActivityInfo[0].GetState(), EActivityState::None);
    reply->mActivityInfo[0].SetState(EActivityState::AS_OverTime);
    EXPECT_EQ(reply->mActivityInfo[0].GetState(), EActivityState::AS_OverTime);
    EXPECT_TRUE(C2G_GetActivityList().GetBytes().empty());
}

TEST(ActivityRecords, CountsBeyondTheBodyRefuseTheRecord)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> payload;
        const char* record;
    };
    WireWriter list;
    // The same fields as Info up to the first list's count, which promises 30000 items with
    // nothing behind it.
    list.I16(1).I32(1).I32(3).I32(0).U8(0).U8(0).U64(0).U64(0).I16(30000);
    WireWriter text;
    text.I16(1);
    Info(text, 1, {}, {}, "");
    std::vector<uint8_t> cut = text.Take();
    // What remains ends after the two empty list counts, so the 500 appended below is read as the
    // title's length, with only 10 bytes to fill it.
    cut.resize(cut.size() - 6);  // the three str16 counts
    WireWriter long16;
    long16.Bytes(cut).I16(500).Bytes(std::vector<uint8_t>(10, 'a'));
    WireWriter content;
    for (int i = 0; i < 19; ++i) Unit(content, i + 1, "");
    Unit(content, 20, "");
    std::vector<uint8_t> units = content.Take();
    // With empty content the unit ends in its four-byte length, lowest byte first, so this changes
    // 0 to 255.
    units[units.size() - 4] = 0xFF;  // the last unit claims 255 bytes of content
    WireWriter entries;
    // Two entries announced, one written.
    entries.I16(2);
    Info(entries, 1, {}, {}, "");
    const std::vector<Case> cases = {
        {"reward list", list.Take(), "G2C_GetActivityListNew"},
        {"str16", long16.Take(), "G2C_GetActivityListNew"},
        {"entry count", entries.Take(), "G2C_GetActivityListNew"},
        {"content length", units, "G2C_GetActivityList"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the single expected line belongs to this record alone.
        engine::LogCapture log;
        bool refused = std::string(c.record) == "G2C_GetActivityList" ? !Decode<G2C_GetActivityList>(c.payload)
                                                                       : !Decode<G2C_GetActivityListNew>(c.payload);
        EXPECT_TRUE(refused) << c.name;
        ASSERT_EQ(log.Count(), 1u) << c.name;
        EXPECT_TRUE(log.Texts()[0].starts_with(std::string("record ") + c.record + " runs past the body")) << log.Texts()[0];
    }
}

TEST(ActivityRecords, UnitTimesUnderAFixedClockAndZone)
{
    const char* old = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer; afterwards old only tells whether
    // TZ was set.
    std::string saved = old ? old : "";
    // The day of the month depends on the zone: 22:13 UTC on the 14th is already the 15th two
    // hours further east.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::Runtime runtime;
    runtime.MakeCurrent();
    ActivityUnit unit;
    unit.mBeginTime = 1700000000;          // 2023-11-14 22:13:20
    unit.mEndTime = 1700000000 + 86400 * 3;  // 2023-11-17
    EXPECT_EQ(unit.GetBeginDay(), 14);
    EXPECT_EQ(unit.GetEndDay(), 17);
    struct Case {
        double now;
        bool over;
        double daysLeft;
    };
    // The window includes both its ends. Outside it, before the begin as well as after the end,
    // the unit counts as over and the days left are -1; 1.5 days in, 3 - 1.5 leaves 1.5.
    for (const Case& c : {Case{1699999999, true, -1}, Case{1700000000, false, 3}, Case{1700000000 + 86400 * 1.5, false, 1.5},
                          Case{1700000000 + 86400 * 3, false, 0}, Case{1700000000 + 86400 * 3 + 1, true, -1}}) {
        runtime.SetWallClock([now = c.now] { return now; });
        EXPECT_EQ(unit.IsOverTime(), c.over) << c.now;
        EXPECT_DOUBLE_EQ(unit.GetDaysLeft(), c.daysLeft) << c.now;
    }
    // The environment belongs to the whole process, so later tests would inherit UTC. The checks
    // above are all EXPECTs, which don't return early, so a failed one still gets here.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
