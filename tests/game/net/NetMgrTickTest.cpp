#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "NetTestSupport.h"
#include "engine/core/Log.h"
#include "netpeer/FakePeer.h"

using netpeer::FakePeer;

namespace {

class NetMgrTick : public NetFixture {
protected:
    // Puts an OnDiscon for the id on the write list, as a completion would.
    void QueueDiscon(uint32_t id)
    {
        KivoUtility::PDTable p;
        p.SetUInt("id", id);
        p.SetString("reason", "OnRecv");
        std::lock_guard lock(mgr().m_MutexObjectEvent);
        mgr().m_EventListSwitch.push_back({NetMgr::EEventType::OnDiscon, p});
    }
    };

class Thrower : public INotifyNetEvent {
public:
    void OnConnect(uint32_t, bool) override {}
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead>) override {}
    void OnDiscon(uint32_t id, const std::string&) override
    {
        if (id == 1) throw std::runtime_error("listener broke");
    }
};

}  // namespace

TEST_F(NetMgrTick, TicksAtMostEveryThirtyMillisecondsWithoutCarry)
{
    // The first frame ticks; the count-down must then fall below 0 again (0 itself waits); a long frame
    // carries nothing over. Only a tick delivers.
    struct Step {
        float dt;
        bool ticks;
    };
    const Step steps[] = {{0.015f, true},  {0.015f, false}, {0.015f, false}, {0.001f, true},
                          {0.5f, true},    {0.001f, false}, {0.03f, true},   {0.01f, false}};
    uint32_t id = 100;
    for (const Step& s : steps) {
        {
            // Straight onto the read list, so a tick delivers it at once.
            KivoUtility::PDTable p;
            p.SetUInt("id", id);
            std::lock_guard lock(mgr().m_MutexObjectEvent);
            mgr().m_EventList.push_back({NetMgr::EEventType::OnDiscon, p});
        }
        size_t before = recorder.events.size();
        mgr().DoUpdate(s.dt);
        EXPECT_EQ(recorder.events.size() > before, s.ticks) << id;
        if (s.ticks) {
            EXPECT_EQ(mgr().m_NormalCheckTi, NetMgr::NORMAL_CHECK_INTERVAL) << id;
        }
        ++id;
    }
}

TEST_F(NetMgrTick, AnEventComesAtTheTickAfterTheNextSwapNeverInItsOwn)
{
    QueueDiscon(7);
    Tick();
    EXPECT_TRUE(recorder.events.empty());  // this tick only swapped it to the read list
    Tick();
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].id, 7u);

    // An event queued during a delivery comes at the next tick, not in the one that queued it.
    recorder.onEvent = [&](const NetEvent& e) {
        if (e.id == 8) QueueDiscon(9);
    };
    QueueDiscon(8);
    Tick();
    Tick();
    ASSERT_EQ(recorder.events.size(), 2u);
    Tick();
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[2].id, 9u);
    EXPECT_EQ(recorder.events[2].tick, recorder.events[1].tick + 1);
}

TEST_F(NetMgrTick, HangingConnectsTimeOutOnePerTick)
{
    FakePeer hanging({0, FakePeer::AcceptMode::NeverAccept});
    uint32_t ids[3];
    for (uint32_t& id : ids) id = mgr().CreateTcpConnect("127.0.0.1", hanging.Port());
    PumpFor(0.2);
    EXPECT_TRUE(recorder.events.empty());
    realTime += 29.9;
    Tick();
    Tick();
    EXPECT_TRUE(recorder.events.empty());
    realTime += 0.2;
    std::vector<ConnState> states;
    for (int tick = 0; tick < 4; ++tick) {
        Tick();
        int connecting = 0;
        for (uint32_t id : ids) connecting += mgr().GetConnState(id) == ConnState::CONNNECTING;
        EXPECT_EQ(connecting, std::max(0, 2 - tick)) << tick;
    }
    // Each arrives as a failed connect; the aborted connects complete later and queue nothing.
    PumpFor(0.2);
    ASSERT_EQ(recorder.events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.events[i].kind, "connect");
        EXPECT_EQ(recorder.events[i].id, ids[i]);
        EXPECT_FALSE(recorder.events[i].ok);
    }
}

TEST_F(NetMgrTick, UnreachableStopsTimeOutsButNotDelivery)
{
    FakePeer hanging({0, FakePeer::AcceptMode::NeverAccept});
    uint32_t id = mgr().CreateTcpConnect("127.0.0.1", hanging.Port());
    NetSettings::instance().mReachability = "never";
    EXPECT_FALSE(mgr().pIsNetworkReachable());
    realTime += 100;
    QueueDiscon(42);
    PumpFor(0.2);
    EXPECT_EQ(mgr().GetConnState(id), ConnState::CONNNECTING);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].id, 42u);
    NetSettings::instance().mReachability = "always";
    ASSERT_TRUE(PumpUntil([&] { return recorder.events.size() == 2; }));
    EXPECT_FALSE(recorder.events[1].ok);
}

TEST_F(NetMgrTick, IdsAndStates)
{
    FakePeer hanging({0, FakePeer::AcceptMode::NeverAccept});
    const uint16_t port = hanging.Port();
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 1u);
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 2u);
    // Refused arguments leave the seed as it was.
    EXPECT_EQ(mgr().CreateTcpConnect("", port), 0u);
    EXPECT_EQ(mgr().CreateTcpConnect("not an address", port), 0u);
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", 0), 0u);
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", -5), 0u);
    EXPECT_EQ(mgr().CreateTcpConnect("", port, AddressFamily::InterNetwork), 0u);
    EXPECT_EQ(mgr().CreateTcpConnect("localhost", port, AddressFamily::Unspecified), 0u);
    EXPECT_EQ(mgr().m_ConnIdSeed, 2u);
    // A taken id advances the seed and gives 0; so does the wrap to 0, after which taken ids are skipped
    // one call at a time.
    {
        std::lock_guard lock(mgr().m_MutexObjectSocket);
        mgr().m_ConnDic[3] = mgr().m_ConnDic.at(2);
    }
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 0u);
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 4u);
    mgr().m_ConnIdSeed = std::numeric_limits<uint32_t>::max();
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 0u);
    EXPECT_EQ(mgr().m_ConnIdSeed, 0u);
    for (int taken = 1; taken <= 4; ++taken) EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 0u) << taken;
    EXPECT_EQ(mgr().CreateTcpConnect("127.0.0.1", port), 5u);

    EXPECT_EQ(mgr().GetConnState(0), ConnState::NONE);
    EXPECT_EQ(mgr().GetConnState(999), ConnState::NONE);
    EXPECT_EQ(mgr().GetConnState(1), ConnState::CONNNECTING);
    mgr().DoDestroy();
    EXPECT_EQ(mgr().GetConnState(1), ConnState::NONE);
}

TEST_F(NetMgrTick, ListenersRegisteredTwiceOrThrowing)
{
    mgr().RegINotifyNetEvent(&recorder);
    Thrower thrower;
    NetRecorder after;
    mgr().RegINotifyNetEvent(&thrower);
    mgr().RegINotifyNetEvent(&after);
    engine::LogCapture log;
    QueueDiscon(1);  // the thrower stops this one before the last listener
    QueueDiscon(2);
    Tick();
    Tick();
    EXPECT_EQ(recorder.events.size(), 2u);
    ASSERT_EQ(after.events.size(), 1u);
    EXPECT_EQ(after.events[0].id, 2u);
    EXPECT_TRUE(log.Has("listener broke"));

    // A listener registered during delivery gets the event in hand; one destroyed leaves the list.
    {
        NetRecorder late;
        recorder.onEvent = [&](const NetEvent&) { mgr().RegINotifyNetEvent(&late); };
        QueueDiscon(3);
        Tick();
        Tick();
        EXPECT_EQ(late.events.size(), 1u);
        recorder.onEvent = nullptr;
    }
    QueueDiscon(4);
    Tick();
    Tick();
    EXPECT_EQ(recorder.events.size(), 4u);
    EXPECT_EQ(after.events.size(), 3u);
}
