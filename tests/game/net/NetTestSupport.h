#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HostLookup.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"

/// One event as a listener saw it, with the tick it came in.
struct NetEvent {
    std::string kind;  // "connect", "send", "recv", "discon"
    uint32_t id = 0;
    bool ok = false;
    uint32_t sendId = 0;
    int32_t size = 0;
    std::shared_ptr<NetMessage> msg;
    std::shared_ptr<PacketHead> head;
    std::string reason;
    int tick = 0;
};

/// Records every event it is handed.
class NetRecorder : public INotifyNetEvent {
public:
    void OnConnect(uint32_t id, bool ok) override
    {
        NetEvent e = Make("connect", id);
        e.ok = ok;
        Add(std::move(e));
    }
    void OnSend(uint32_t id, uint32_t sendId, int32_t size) override
    {
        NetEvent e = Make("send", id);
        e.sendId = sendId;
        e.size = size;
        Add(std::move(e));
    }
    void OnRecv(uint32_t id, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override
    {
        NetEvent e = Make("recv", id);
        e.msg = std::move(msg);
        e.head = std::move(head);
        Add(std::move(e));
    }
    void OnDiscon(uint32_t id, const std::string& reason) override
    {
        NetEvent e = Make("discon", id);
        e.reason = reason;
        Add(std::move(e));
    }
    /// Events of one kind.
    std::vector<NetEvent> Of(const std::string& kind) const
    {
        std::vector<NetEvent> out;
        for (const NetEvent& e : events)
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    /// Events that end a connection.
    size_t Terminal() const
    {
        size_t n = 0;
        for (const NetEvent& e : events) n += e.kind == "discon" || (e.kind == "connect" && !e.ok);
        return n;
    }

    std::vector<NetEvent> events;
    int tick = 0;
    std::function<void(const NetEvent&)> onEvent;

private:
    static NetEvent Make(const char* kind, uint32_t id)
    {
        NetEvent e;
        e.kind = kind;
        e.id = id;
        return e;
    }
    void Add(NetEvent e)
    {
        e.tick = tick;
        events.push_back(e);
        if (onEvent) onEvent(events.back());
    }
};

/// A fresh connection manager driven by a runtime of its own, with a fake real-time clock.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime.SetRealClock([this] { return realTime; });
        runtime.Step(0.016f);  // the runtime counts real time from its first frame
        NetSettings::instance().mReachability = "always";
        DNSResolver::CURR_FRAME = -1;
        mgr().DoInit();
        mgr().RegINotifyNetEvent(&recorder);
    }
    void TearDown() override
    {
        mgr().DoDestroy();
        mgr().UnregINotifyEvent(&recorder);
        engine::HostLookup::SetFunction(nullptr);
        NetSettings::instance().mReachability = "system";
    }
    static NetMgr& mgr() { return NetMgr::instance(); }

    /// One frame with a network tick.
    void Tick()
    {
        recorder.tick++;
        runtime.Step(0.016f);
        mgr().DoUpdate(NetMgr::NORMAL_CHECK_INTERVAL + 0.001f);
    }
    /// Ticks until the condition holds or seconds of wall time pass; whether it held.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Ticks for a while (to show that nothing more comes).
    void PumpFor(double seconds)
    {
        PumpUntil([] { return false; }, seconds);
    }
    /// Connects to 127.0.0.1:port and waits for the outcome; the id.
    uint32_t Connect(uint16_t port)
    {
        uint32_t id = mgr().CreateTcpConnect("127.0.0.1", port);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(PumpUntil([&] { return !recorder.Of("connect").empty(); }));
        return id;
    }

    engine::Runtime runtime;
    double realTime = 1.0;
    NetRecorder recorder;
};
