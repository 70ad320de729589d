/*
 * Runs the connection manager over real loopback sockets against a scripted peer and checks what a
 * listener is told. Tests connect through the fixture, make the peer or the manager act, then pump
 * ticks until the recorder holds the expected events. The recorder keeps what earlier steps left
 * in it, so its events are cleared before a second connect in the same test. A frame is a 4-byte
 * length that counts itself, a 12-byte head and the payload; the shortest one is the length alone.
 * Pumping on after the last event shows that a connection ends only once.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "NetTestSupport.h"
#include "engine/core/Log.h"
#include "net/NetMessageBuilder.h"
#include "netpeer/FakePeer.h"

using netpeer::FakePeer;
using netpeer::Frame;

namespace {

// The payload counts up from fill and wraps at 256, so a byte lost or moved shows at a known
// index: with fill 5, payload[1000] is 1005 mod 256 = 237.
Frame Reply(uint32_t id, size_t payload, uint8_t fill = 0)
{
    Frame f;
    f.msgId = id;
    f.playerId = 77;
    f.payload.assign(payload, fill);
    for (size_t i = 0; i < payload; ++i) f.payload[i] = static_cast<uint8_t>(fill + i);
    return f;
}

// A frame whose length field says length, followed by filler bytes.
std::vector<uint8_t> RawFrame(int32_t length, size_t filler)
{
    auto u = static_cast<uint32_t>(length);
    std::vector<uint8_t> bytes(4 + filler, 0);
    // Most significant byte first: 131073 (0x00020001) goes out as 00 02 00 01, and -1, made
    // unsigned above, as ff ff ff ff.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(u >> (24 - 8 * i));
    return bytes;
}

// The body is a single byte array, which is written without a count, so the frame is 4 + 12 +
// payload bytes long; the head carries player id 9.
std::shared_ptr<NetMessage> Request(uint32_t id, size_t payload)
{
    class Blob : public NetData {
    public:
        void Fields(NetFieldVisitor& v) override { v(bytes); }
        std::vector<uint8_t> bytes;
    } blob;
    blob.bytes.assign(payload, 0xAB);
    return NetMessageBuilder::instance().PackageC2GNetData(id, 9, &blob);
}

class NetMgrLoopback : public NetFixture {
protected:
    // Connects to the peer and waits for its side of the connection.
    uint32_t ConnectTo(FakePeer& peer, FakePeer::Connection** side = nullptr)
    {
        uint32_t id = Connect(peer.Port());
        // Takes the oldest recorded connect, which is this one only if the recorder held no
        // connect before; at() throws if the wait ran out with none.
        EXPECT_TRUE(recorder.Of("connect").at(0).ok);
        if (side) {
            *side = peer.WaitForConnection(1);
            EXPECT_NE(*side, nullptr);
        }
        return id;
    }
};

}  // namespace

TEST_F(NetMgrLoopback, ConnectAndRefused)
{
    FakePeer peer;
    uint32_t id = ConnectTo(peer);
    EXPECT_EQ(mgr().GetConnState(id), ConnState::CONNECTED);

    recorder.events.clear();
    uint32_t refused = mgr().CreateTcpConnect("127.0.0.1", FakePeer::UnusedPort());
    // A connect that will be refused still uses up an id; the refusal comes later, as an event.
    EXPECT_EQ(refused, id + 1);
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events[0].kind, "connect");
    EXPECT_FALSE(recorder.events[0].ok);
    EXPECT_EQ(mgr().GetConnState(refused), ConnState::NONE);
}

TEST_F(NetMgrLoopback, FramesCutFromTheStreamWhateverTheWrites)
{
    FakePeer peer;
    FakePeer::Connection* side = nullptr;
    uint32_t id = ConnectTo(peer, &side);

    // Two frames in one write, then one frame in two writes, then an empty frame.
    side->SendFrames({Reply(10001, 3), Reply(10002, 0)});
    std::vector<uint8_t> split = side->Bytes(Reply(10003, 40));
    // The cut falls inside the head, after the 4 length bytes and 3 more, and the pause gives the
    // first piece time to arrive alone.
    side->SendCut(split, {7}, std::chrono::milliseconds(30));
    side->SendRaw(RawFrame(4, 0));
    ASSERT_TRUE(PumpUntil([&] { return recorder.Of("recv").size() == 4; }));
    auto recv = recorder.Of("recv");
    EXPECT_EQ(recv[0].head->pMsgId(), 10001u);
    EXPECT_EQ(recv[0].head->pPlayerId(), 77u);
    // The body leaves out the length field: 12 head bytes + 3 payload bytes = 15, so payload[0] is
    // at index 12 and payload[2], worth 2, at 14.
    EXPECT_EQ(recv[0].msg->pBackDataSize(), 15);
    EXPECT_EQ((*recv[0].msg->pBackData())[12], 0);
    EXPECT_EQ((*recv[0].msg->pBackData())[14], 2);
    EXPECT_EQ(recv[1].head->pMsgId(), 10002u);
    EXPECT_EQ(recv[2].head->pMsgId(), 10003u);
    EXPECT_EQ(recv[2].msg->pBackDataSize(), 52);
    // Length 4 covers just the length field, so the frame is still delivered, but without a head
    // or a body.
    EXPECT_EQ(recv[3].head, nullptr);
    EXPECT_FALSE(recv[3].msg->pBackData().has_value());
    EXPECT_EQ(recv[3].msg->pTotalMessageSize(), 4);
    for (const auto& e : recv) EXPECT_EQ(e.id, id);
    EXPECT_EQ(mgr().GetConnState(id), ConnState::CONNECTED);
}

TEST_F(NetMgrLoopback, LargestFramesCrossReceiveBorders)
{
    FakePeer peer;
    FakePeer::Connection* side = nullptr;
    ConnectTo(peer, &side);
    // 131,072 bytes is the largest frame; with a small one on each side every receive border is crossed.
    const size_t big = 131072 - 16;
    side->SendFrames({Reply(1, 1000 - 16), Reply(2, big, 5), Reply(3, 1000 - 16)});
    ASSERT_TRUE(PumpUntil([&] { return recorder.Of("recv").size() == 3; }));
    auto recv = recorder.Of("recv");
    EXPECT_EQ(recv[0].msg->pTotalMessageSize(), 1000);
    EXPECT_EQ(recv[1].msg->pTotalMessageSize(), 131072);
    EXPECT_EQ((*recv[1].msg->pBackData())[12 + 1000], static_cast<uint8_t>(5 + 1000));
    EXPECT_EQ(recv[2].msg->pTotalMessageSize(), 1000);
    EXPECT_TRUE(recorder.Of("discon").empty());
}

TEST_F(NetMgrLoopback, BadLengthsEndTheConnection)
{
    struct Case {
        int32_t length;
        size_t filler;
    };
    // One above the largest frame, then zero and below, then lengths too small for the length
    // field itself, then 5 and 15, which would leave a head cut short. The filler covers each
    // claimed length, so no case can merely be waiting for more bytes.
    for (const Case& c : {Case{131073, 200000}, Case{0, 8}, Case{-1, 8}, Case{1, 8}, Case{3, 8}, Case{5, 8}, Case{15, 16}}) {
        SCOPED_TRACE(c.length);
        recorder.events.clear();
        FakePeer peer;
        FakePeer::Connection* side = nullptr;
        uint32_t id = ConnectTo(peer, &side);
        engine::LogCapture log;
        side->SendRaw(RawFrame(c.length, c.filler));
        ASSERT_TRUE(PumpUntil([&] { return !recorder.Of("discon").empty(); }));
        PumpFor(0.1);
        EXPECT_EQ(recorder.Of("discon").size(), 1u);
        EXPECT_EQ(recorder.Of("discon")[0].reason, "OnRecv");
        EXPECT_TRUE(recorder.Of("recv").empty());
        EXPECT_EQ(mgr().GetConnState(id), ConnState::NONE);
        EXPECT_TRUE(log.Contains("protocol error on connection " + std::to_string(id) + ": "));
        if (c.length <= 0) {
            EXPECT_TRUE(log.Has("totalDataSize <= 0 , totalDataSize=" + std::to_string(c.length)));
        }
    }
}

TEST_F(NetMgrLoopback, PeerCloseEndsOnceWithoutAPartialFrame)
{
    for (bool midFrame : {false, true}) {
        SCOPED_TRACE(midFrame);
        recorder.events.clear();
        FakePeer peer;
        FakePeer::Connection* side = nullptr;
        uint32_t id = ConnectTo(peer, &side);
        if (midFrame) {
            // The started frame must be dropped: no recv event, and the same reason as a close
            // between frames.
            side->CloseMidFrame(Reply(10001, 100));
        } else {
            side->Close();
        }
        ASSERT_TRUE(PumpUntil([&] { return !recorder.Of("discon").empty(); }));
        PumpFor(0.1);
        EXPECT_EQ(recorder.Terminal(), 1u);
        EXPECT_EQ(recorder.Of("discon")[0].reason, "OnRecv");
        EXPECT_EQ(recorder.Of("discon")[0].id, id);
        EXPECT_TRUE(recorder.Of("recv").empty());
    }
}

TEST_F(NetMgrLoopback, SlowReaderGetsEveryFrameWholeAndInOrder)
{
    FakePeer peer({0, FakePeer::AcceptMode::SlowReader});
    uint32_t id = ConnectTo(peer);
    {
        // A small send buffer of our own, so the kernel takes each frame in several pieces.
        std::lock_guard lock(mgr().m_MutexObjectSocket);
        mgr().m_ConnDic.at(id)->mSocket->SetSendBufferSize(8192);
    }
    const size_t frameSize = 4 + 12 + 60000;
    std::vector<uint32_t> sendIds;
    for (uint32_t i = 0; i < 20; ++i) ASSERT_TRUE(mgr().SendTcp(id, Request(5000 + i, 60000)));
    // This wait does not tick, so frames the kernel did not take at once have to go out without
    // DoUpdate; ticks are needed only afterwards, to deliver the send events.
    ASSERT_TRUE(peer.WaitFor(20, std::chrono::seconds(60)));
    auto frames = peer.Frames();
    for (uint32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(frames[i].frame.msgId, 5000 + i);
        EXPECT_EQ(frames[i].frame.playerId, 9u);
        EXPECT_EQ(frames[i].frame.payload, std::vector<uint8_t>(60000, 0xAB));
    }
    // Every frame is reported in pieces whose sizes add up to it; some went out in several.
    size_t expectedTotal = 20 * frameSize;
    // 20 frames of 60,016 bytes make 1,200,320; the sum starts as size_t so the int32 pieces add
    // up in that type.
    ASSERT_TRUE(PumpUntil([&] {
        auto sends = recorder.Of("send");
        return std::accumulate(sends.begin(), sends.end(), size_t{0},
                               [](size_t sum, const NetEvent& e) { return sum + static_cast<size_t>(e.size); }) ==
               expectedTotal;
    }));
    std::map<uint32_t, std::vector<int32_t>> pieces;
    uint32_t last = 0;
    for (const NetEvent& e : recorder.Of("send")) {
        // Ids may repeat but not go back: all pieces of one frame are reported before the first
        // piece of the next.
        EXPECT_GE(e.sendId, last);
        last = e.sendId;
        pieces[e.sendId].push_back(e.size);
    }
    ASSERT_EQ(pieces.size(), 20u);
    bool someSplit = false;
    for (const auto& [sendId, sizes] : pieces) {
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), size_t{0}), frameSize) << sendId;
        someSplit |= sizes.size() > 1;
    }
    EXPECT_TRUE(someSplit);
}

TEST_F(NetMgrLoopback, PeerThatStopsReadingEndsInSendTcp)
{
    FakePeer peer({0, FakePeer::AcceptMode::NeverRead});
    uint32_t id = ConnectTo(peer);
    engine::LogCapture log;
    int sent = 0;
    // Until the frames waiting on our side pass the limit: bounded by the loopback buffers (a few MiB).
    while (sent < 2000 && mgr().SendTcp(id, Request(5001, 60000))) {
        ++sent;
        if (sent % 20 == 0) PumpFor(0.02);
    }
    EXPECT_LT(sent, 2000);
    ASSERT_TRUE(PumpUntil([&] { return !recorder.Of("discon").empty(); }));
    EXPECT_EQ(recorder.Of("discon")[0].reason, "SendTcp");
    EXPECT_EQ(recorder.Terminal(), 1u);
    EXPECT_EQ(mgr().GetConnState(id), ConnState::NONE);
}

TEST_F(NetMgrLoopback, DisConnEndsOnceAndLeavesAConnectAlone)
{
    FakePeer peer;
    uint32_t id = ConnectTo(peer);
    mgr().DisConn(id);
    // Closing until the worker has run the disconnect completion.
    ConnState closing = mgr().GetConnState(id);
    // Both states are right, as the worker may finish before this read.
    EXPECT_TRUE(closing == ConnState::DISCONNECTING || closing == ConnState::NONE) << int(closing);
    ASSERT_TRUE(PumpUntil([&] { return !recorder.Of("discon").empty(); }));
    PumpFor(0.1);
    EXPECT_EQ(recorder.Terminal(), 1u);
    EXPECT_EQ(recorder.Of("discon")[0].reason, "DisConn");
    EXPECT_EQ(mgr().GetConnState(id), ConnState::NONE);

    // While connecting nothing happens; sending then ends it with "SendTcp" and false.
    FakePeer hanging({0, FakePeer::AcceptMode::NeverAccept});
    recorder.events.clear();
    uint32_t pending = mgr().CreateTcpConnect("127.0.0.1", hanging.Port());
    mgr().DisConn(pending);
    PumpFor(0.1);
    EXPECT_EQ(mgr().GetConnState(pending), ConnState::CONNNECTING);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(mgr().SendTcp(pending, Request(5001, 1)));
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
    PumpFor(0.1);
    // A single discon and no failed connect: the aborted connect must not report a second ending.
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].kind, "discon");
    EXPECT_EQ(recorder.events[0].reason, "SendTcp");
    EXPECT_EQ(mgr().GetConnState(pending), ConnState::NONE);
}

TEST_F(NetMgrLoopback, ListenersMaySendFromInsideDelivery)
{
    FakePeer peer;
    // Answers with the request's id plus 4999: 5012 brings 10011, whose delivery sends 5013, which
    // brings 10012.
    peer.SetHandler([](FakePeer::Connection& c, const Frame& f) { c.Send(Reply(f.msgId + 4999, 0)); });
    uint32_t id = ConnectTo(peer);
    recorder.onEvent = [&](const NetEvent& e) {
        // The kind is tested first because head is null in the other kinds of event.
        if (e.kind == "recv" && e.head->pMsgId() == 10011) mgr().SendTcp(id, Request(5013, 0));
    };
    ASSERT_TRUE(mgr().SendTcp(id, Request(5012, 0)));
    ASSERT_TRUE(PumpUntil([&] { return recorder.Of("recv").size() == 2; }));
    EXPECT_EQ(recorder.Of("recv")[1].head->pMsgId(), 10012u);
    EXPECT_EQ(peer.Frames().size(), 2u);
}
