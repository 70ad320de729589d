#include <gtest/gtest.h>

#include <optional>

#include "NetTestSupport.h"
#include "engine/core/Time.h"
#include "net/RTTAnalysis.h"
#include "netpeer/FakePeer.h"

using netpeer::FakePeer;

namespace {

constexpr float kFrame = 0.1f;

class RTTAnalysisTest : public NetFixture {
protected:
    // One frame of kFrame seconds: the fake real clock moves with it, and the network ticks.
    void Frame()
    {
        realTime += kFrame;
        runtime.Step(kFrame);
        mgr().DoUpdate(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Frames until the probe reported or the frame limit; the unscaled time of the report.
    std::optional<double> RunUntilReported(int maxFrames = 200)
    {
        for (int i = 0; i < maxFrames && !result; ++i) Frame();
        if (!result) return std::nullopt;
        return engine::Time::UnscaledTime();
    }
    // Frames until the peer holds count frames; the unscaled time then.
    double FramesUntilPeerHas(FakePeer& peer, size_t count)
    {
        for (int i = 0; i < 200 && peer.Frames().size() < count; ++i) Frame();
        EXPECT_EQ(peer.Frames().size(), count);
        return engine::Time::UnscaledTime();
    }
    RTTAnalysis::AnalyseCallback Keep()
    {
        return [this](float seconds) { result = seconds; };
    }

    std::optional<float> result;
};

netpeer::Frame Answer(uint32_t id)
{
    netpeer::Frame f;
    f.msgId = id;
    f.payload = {0, 0, 0, 0};
    return f;
}

}  // namespace

TEST_F(RTTAnalysisTest, ASilentServerFailsFiveSecondsAfterTheSendAndIsClosed)
{
    FakePeer peer;
    const double start = engine::Time::UnscaledTime();
    RTTAnalysis::instance().Analyse("127.0.0.1", peer.Port(), 6000, Keep());
    // The peer's thread may see the frame a few frames after it was sent on a busy machine, so the
    // wait is bounded from the call below and from the peer's receipt above.
    double seen = FramesUntilPeerHas(peer, 1);
    EXPECT_EQ(peer.Frames()[0].frame.msgId, 6000u);
    EXPECT_EQ(peer.Frames()[0].frame.playerId, 0u);
    EXPECT_EQ(peer.Frames()[0].frame.payload, (std::vector<uint8_t>{0, 0, 0, 0}));
    auto reported = RunUntilReported();
    ASSERT_TRUE(reported);
    EXPECT_EQ(*result, RTTAnalysis::FAILED);
    EXPECT_GE(*reported - start, RTTAnalysis::TIME_OUT);
    EXPECT_LE(*reported - seen, RTTAnalysis::TIME_OUT + 3 * kFrame);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(mgr().GetConnState(1), ConnState::NONE);
    EXPECT_TRUE(RTTAnalysis::instance().m_AnalyseUnitList.empty());
}

TEST_F(RTTAnalysisTest, ARefusedConnectFailsWhenTheConnectWaitRunsOut)
{
    const double start = engine::Time::UnscaledTime();
    RTTAnalysis::instance().Analyse("", 1234, 6000, Keep());
    auto reported = RunUntilReported();
    ASSERT_TRUE(reported);
    EXPECT_EQ(*result, RTTAnalysis::FAILED);
    EXPECT_NEAR(*reported - start, RTTAnalysis::TIME_OUT + kFrame, kFrame / 2);
}

TEST_F(RTTAnalysisTest, TheTimeIncludesTheServersDelayAndTheNetworkTicks)
{
    FakePeer peer;
    RTTAnalysis::instance().Analyse("127.0.0.1", peer.Port(), 6000, Keep());
    FramesUntilPeerHas(peer, 1);
    for (int i = 0; i < 10; ++i) Frame();  // the server takes a second
    peer.WaitForConnection(1)->Send(Answer(RTTAnalysis::RTT_MSG_ID));
    ASSERT_TRUE(RunUntilReported());
    EXPECT_GE(*result, 1.0f);
    EXPECT_LE(*result, 1.0f + 6 * kFrame);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(mgr().GetConnState(1), ConnState::NONE);
}

TEST_F(RTTAnalysisTest, AnAnswerUnderAnotherIdIsNotCounted)
{
    FakePeer peer;
    peer.SetHandler([](FakePeer::Connection& c, const netpeer::Frame&) { c.Send(Answer(10001)); });
    RTTAnalysis::instance().Analyse("127.0.0.1", peer.Port(), 6000, Keep());
    ASSERT_TRUE(RunUntilReported());
    EXPECT_EQ(*result, RTTAnalysis::FAILED);
}

TEST_F(RTTAnalysisTest, OnAnExistingConnectionOnlyTheFirstMeasurementSeesTheEventsAndTheConnectionStays)
{
    FakePeer peer;
    // Both answers come in one write, once both probes are in.
    peer.SetHandler([&peer](FakePeer::Connection& c, const netpeer::Frame&) {
        if (peer.Frames().size() == 2) c.SendFrames({Answer(RTTAnalysis::RTT_MSG_ID), Answer(RTTAnalysis::RTT_MSG_ID)});
    });
    uint32_t id = Connect(peer.Port());
    ASSERT_EQ(mgr().GetConnState(id), ConnState::CONNECTED);
    std::optional<float> second;
    RTTAnalysis::instance().Analyse(id, 6000, Keep());
    RTTAnalysis::instance().Analyse(id, 6000, [&second](float s) { second = s; });
    for (int i = 0; i < 200 && !second; ++i) Frame();
    ASSERT_TRUE(result);
    EXPECT_LT(*result, 1.0f);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, RTTAnalysis::FAILED);
    EXPECT_EQ(mgr().GetConnState(id), ConnState::CONNECTED);

    // Id 0 fails at once.
    std::optional<float> none;
    RTTAnalysis::instance().Analyse(0, 6000, [&none](float s) { none = s; });
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, RTTAnalysis::FAILED);
}
