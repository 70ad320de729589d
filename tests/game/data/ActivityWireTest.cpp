/*
 * Follows an activity list from raw bytes to table rows. Entry writes the list items, Reply frames
 * them and unpacks the frame into a NetMessage, NetMessageBuilder decodes that into the typed
 * reply, and the collector loads its list.
 */
#include <gtest/gtest.h>

#include "data/config/ActivityCfgCollector.h"
#include "engine/core/Log.h"
#include "net/NetMessageBuilder.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "netpeer/WireWriter.h"

namespace {

// A 5005 reply body: the head, then the list as the server writes it.
std::shared_ptr<NetMessage> Reply(const netpeer::WireWriter& list)
{
    netpeer::Frame frame;
    frame.msgId = 5005;
    frame.payload = list.Data();
    std::vector<uint8_t> wire = netpeer::WireWriter::FrameBytes(frame);
    return NetMessage::UnPackMessage(wire, 0, static_cast<int32_t>(wire.size()));
}

// Writes the fields in the order they are decoded. Both reward arrays carry their own count: with
// rewards = 2 the ids are 30002 and 30003 and the amounts 1 and 2.
void Entry(netpeer::WireWriter& w, int32_t id, int16_t rewards)
{
    w.I32(id).I32(1004).I32(30002).U8(4).U8(2).U64(1710504000).U64(1711108800).I16(rewards);
    for (int16_t i = 0; i < rewards; ++i) w.I32(30002 + i);
    w.I16(rewards);
    for (int16_t i = 0; i < rewards; ++i) w.I32(1 + i);
    w.Str16("Title").Str16("").Str16("Body");
}

}  // namespace

TEST(ActivityWire, AServerListBecomesRowsAndARefusedOneChangesNone)
{
    netpeer::WireWriter list;
    list.I16(2);
    // Id 0 is decoded but gets no row. Its one reward also makes the decoder step over filled
    // arrays before it reaches entry 7.
    Entry(list, 0, 1);
    Entry(list, 7, 0);
    auto reply = NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), Reply(list),
                                                                    std::make_shared<G2C_GetActivityListNew>());
    ASSERT_TRUE(reply);
    ActivityCfgCollector acts;
    ASSERT_TRUE(acts.LoadDataFromRemoteNew(&reply->m_ActivityList));
    ASSERT_EQ(acts.GetAllCount(), 1);
    const ActivityCfg& row = *acts.GetData(7);
    EXPECT_EQ(row.mName, "Title");
    EXPECT_EQ(row.mTitleTips, "");
    EXPECT_EQ(row.mText, "Body");
    EXPECT_TRUE(row.mItemID.empty());

    // A list that claims more entries than the body holds is refused before any row changes.
    netpeer::WireWriter longer;
    // Claims three entries with one following, so decoding runs out of bytes at the second. The
    // result is null, with a single message.
    longer.I16(3);
    Entry(longer, 8, 1);
    engine::LogCapture log;
    auto refused = NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), Reply(longer),
                                                                      std::make_shared<G2C_GetActivityListNew>());
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_EQ(acts.GetAllCount(), 1);
    EXPECT_TRUE(acts.GetData(7));
}
