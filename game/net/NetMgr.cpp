/*
 * Keeps the table of TCP connections and carries their events to the listeners. The table is used
 * under the socket lock; completions on the network worker put their results in m_EventListSwitch
 * under the event lock. DoUpdate hands out what the previous tick swapped into m_EventList and
 * then swaps the lists, holding neither lock of its own while a listener runs, so listeners may
 * open, send and close. DoInit has to come before connecting and before listeners register,
 * because it clears both lists of them.
 */
#include "net/NetMgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/NetWorker.h"
#include "foundation/Singleton.h"
#include "net/NetSettings.h"

using KivoUtility::PDTable;

NetMgr& NetMgr::instance() { return Singleton<NetMgr>::Instance(); }

bool NetMgr::isInstanceExist() { return Singleton<NetMgr>::IsLoadInstance(); }

void NetMgr::DoInit()
{
    {
        std::lock_guard socket(m_MutexObjectSocket);
        for (auto& [id, conn] : m_ConnDic) conn->mSocket->Close();
        m_ConnDic.clear();
        m_ConnIdSeed = 0;
        m_SendIdSeed = 0;
        // At 0 the first update with a positive deltaTime already ticks, without waiting for an
        // interval.
        m_NormalCheckTi = 0.0f;
    }
    {
        std::lock_guard event(m_MutexObjectEvent);
        m_EventList.clear();
        m_EventListSwitch.clear();
    }
    m_INotifyList.clear();
    m_DNSResolver = std::make_shared<DNSResolver>();
    engine::NetWorker::Instance().Start();
}

void NetMgr::DoDestroy()
{
    // Completions still under way find their id gone and return. They do so through this object,
    // so it must outlive them.
    std::lock_guard socket(m_MutexObjectSocket);
    for (auto& [id, conn] : m_ConnDic) conn->mSocket->Close();
    m_ConnDic.clear();
}

void NetMgr::DoUpdate(float deltaTime)
{
    // Counts down to below zero, not to zero. With frames of 0.0167 s, 0.03 falls to 0.0133 (no
    // tick) and then to -0.0033 (tick), so every second frame ticks.
    m_NormalCheckTi -= deltaTime;
    if (m_NormalCheckTi >= 0.0f) return;
    m_NormalCheckTi = NORMAL_CHECK_INTERVAL;
    // While the network is unreachable no connect times out, but events already queued are still
    // delivered below.
    if (pIsNetworkReachable()) {
        if (m_DNSResolver) m_DNSResolver->DoUpdate(deltaTime);
        TimeOutOneConnect();
    }
    NotifyEvent();
}

void NetMgr::TimeOutOneConnect()
{
    std::lock_guard socket(m_MutexObjectSocket);
    const float now = engine::Time::RealtimeSinceStartup();
    for (auto& [id, conn] : m_ConnDic) {
        // Every connect still under way times out, also one begun at real time 0.
        if (conn->mState != ConnState::CONNNECTING || now - conn->mBeginConnectingTime < DEFAULT_CONNECTING_TIMEOUT)
            continue;
        // Copied because id refers into the map entry, which the erase destroys. The erase also
        // ends the loop's right to go on, so one tick times out at most one connect, lowest id
        // first.
        const uint32_t connId = id;
        conn->mSocket->Close();
        m_ConnDic.erase(connId);
        QueueConnect(connId, false);
        return;
    }
}

void NetMgr::RegINotifyNetEvent(INotifyNetEvent* listener)
{
    // The list holds plain pointers and owns nothing: a listener has to unregister before it is
    // destroyed. Null and repeated registrations are ignored, so no listener gets an event twice.
    if (!listener || std::find(m_INotifyList.begin(), m_INotifyList.end(), listener) != m_INotifyList.end()) return;
    m_INotifyList.push_back(listener);
}

void NetMgr::UnregINotifyEvent(INotifyNetEvent* listener) { std::erase(m_INotifyList, listener); }

bool NetMgr::pIsNetworkReachable() const
{
    const std::string& mode = NetSettings::instance().mReachability;
    if (mode == "always") return true;
    if (mode == "never") return false;
    // Any setting other than the two words above ends up here, a misspelt one included.
    return engine::DeviceInfo::InternetReachability() != engine::DeviceInfo::Reachability::NotReachable;
}

uint32_t NetMgr::Open(std::shared_ptr<Conn> conn, const std::function<bool(Conn&, std::string&)>& begin)
{
    std::lock_guard socket(m_MutexObjectSocket);
    const uint32_t id = ++m_ConnIdSeed;
    // The seed wraps from 4294967295 to 0, which callers read as failure, so that one attempt is
    // refused and the next gets id 1. An id still in use is refused as well.
    if (id == 0 || m_ConnDic.count(id)) return 0;
    conn->mId = id;
    conn->mState = ConnState::CONNNECTING;
    conn->mBeginConnectingTime = engine::Time::RealtimeSinceStartup();
    conn->mReceiveBuff.assign(static_cast<size_t>(conn->mReceiveBuffSize), 0);
    conn->mPacketBuff.assign(static_cast<size_t>(conn->mPacketBuffSize), 0);
    // The entry must exist before begin runs, because the completion looks the connection up by
    // id. The socket lock is held until begin has returned, so a completion on the worker thread
    // waits for it. When begin fails, the entry goes again and no event is queued: the 0 is the
    // caller's only sign.
    m_ConnDic[id] = conn;
    std::string error;
    if (!begin(*conn, error)) {
        conn->mSocket->Close();
        m_ConnDic.erase(id);
        return 0;
    }
    return id;
}

uint32_t NetMgr::CreateTcpConnect(const std::string& address, int32_t port)
{
    auto family = engine::TcpStream::FamilyOf(address);
    // Ports outside 1 to 65535 are refused here, so the cast to uint16_t below cannot change the
    // number.
    if (!family || port <= 0 || port > 65535) return 0;
    auto conn = std::make_shared<Conn>();
    conn->mSocket = std::make_shared<engine::TcpStream>(engine::NetWorker::Instance());
    return Open(conn, [this, address, port, family](Conn& c, std::string& error) {
        if (!c.mSocket->Open(*family, error)) return false;
        // The socket travels with the id so that OnConnectCallback can tell this connection from a
        // later one with the same id, which is possible once DoInit has reset the seed.
        ConnectParam param{c.mId, c.mSocket};
        return c.mSocket->BeginConnect(address, static_cast<uint16_t>(port),
                                       [this, param](const std::error_code& ec) { OnConnectCallback(param, ec); }, error);
    });
}

uint32_t NetMgr::CreateTcpConnect(const std::string& host, int32_t port, AddressFamily family)
{
    if (host.empty() || port <= 0 || port > 65535) return 0;
    if (family != AddressFamily::InterNetwork && family != AddressFamily::InterNetworkV6) return 0;
    auto conn = std::make_shared<Conn>();
    conn->mSocket = std::make_shared<engine::TcpStream>(engine::NetWorker::Instance());
    const auto socketFamily =
        family == AddressFamily::InterNetworkV6 ? engine::TcpStream::Family::IPv6 : engine::TcpStream::Family::IPv4;
    return Open(conn, [this, host, port, socketFamily](Conn& c, std::string& error) {
        if (!c.mSocket->Open(socketFamily, error)) return false;
        ConnectParam param{c.mId, c.mSocket};
        return c.mSocket->BeginConnectHost(host, static_cast<uint16_t>(port),
                                           [this, param](const std::error_code& ec) { OnConnectCallback(param, ec); }, error);
    });
}

ConnState NetMgr::GetConnState(uint32_t connId)
{
    // The state changes as soon as a completion runs, while its event waits for a tick. A lost
    // connection can therefore read NONE here before its listeners have had OnDiscon.
    if (connId == 0) return ConnState::NONE;
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(connId);
    return it == m_ConnDic.end() ? ConnState::NONE : it->second->mState;
}

bool NetMgr::SendTcp(uint32_t connId, std::shared_ptr<NetMessage> message)
{
    if (connId == 0 || !message) return false;
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(connId);
    if (it == m_ConnDic.end()) return false;
    Conn& conn = *it->second;
    if (conn.mState != ConnState::CONNECTED) {
        // Sending before the connect has completed, or after DisConn, does not wait or merely
        // fail: it ends the connection, and OnDiscon follows with "SendTcp".
        Drop(connId, "SendTcp");
        return false;
    }
    std::vector<uint8_t> frame = message->PackMessage();
    // A peer that stopped reading would let frames pile up without end.
    if (conn.mSendBufferBytes + frame.size() > MAX_WAITING_SEND_BYTES) {
        engine::Log::Warning("SendTcp: more than " + std::to_string(MAX_WAITING_SEND_BYTES) +
                             " bytes waiting on connection " + std::to_string(connId));
        Drop(connId, "SendTcp");
        return false;
    }
    // A total equal to the limit is still accepted: with 4194000 bytes waiting, a frame of 304
    // bytes brings it to 4194304 and passes, one of 305 ends the connection.
    conn.mSendBufferBytes += frame.size();
    conn.mSendBufferList.push_back({++m_SendIdSeed, connId, std::move(frame)});
    // One block means nothing was in flight, so the send has to be started here. With more,
    // OnSendCallback starts the next block when the one before it completes; starting it here too
    // would put two sends in flight.
    if (conn.mSendBufferList.size() == 1) {
        std::string error;
        if (!BeginSend(conn, error)) {
            engine::Log::Warning("SendTcp BeginSend " + error);
            Drop(connId, "SendTcp");
        }
    }
    // True even if the start failed and the connection was dropped; the caller learns of that
    // through OnDiscon.
    return true;
}

void NetMgr::DisConn(uint32_t connId)
{
    if (connId == 0) return;
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(connId);
    if (it == m_ConnDic.end()) return;
    Conn& conn = *it->second;
    if (conn.mState != ConnState::CONNECTED || !conn.mSocket->IsConnected()) return;
    // From here on send and receive completions leave the connection alone, so the posted
    // completion ends it. Frames queued behind the one in flight are not sent.
    conn.mState = ConnState::DISCONNECTING;
    std::string error;
    if (!conn.mSocket->Shutdown(error)) engine::Log::Warning("DisConn BeginDisconnect " + error);
    // Sockets have no disconnect operation of their own: its completion is posted to the worker.
    DisconnectParam param{connId};
    engine::NetWorker::Instance().Post([this, param] { OnDisconCallback(param); });
}

void NetMgr::Drop(uint32_t connId, const std::string& reason)
{
    // An id that is already gone queues nothing, so a connection lost in two ways at once still
    // gives one OnDiscon.
    auto it = m_ConnDic.find(connId);
    if (it == m_ConnDic.end()) return;
    it->second->mSocket->Close();
    m_ConnDic.erase(it);
    PDTable param;
    param.SetUInt("id", connId);
    param.SetString("reason", reason);
    AddEvent(EEventType::OnDiscon, std::move(param));
}

void NetMgr::QueueConnect(uint32_t connId, bool success)
{
    PDTable param;
    param.SetUInt("id", connId);
    param.SetBool("value", success);
    AddEvent(EEventType::OnConnect, std::move(param));
}

void NetMgr::AddEvent(EEventType type, PDTable param)
{
    // Often reached with the socket lock held, so the order is socket lock first, then event lock;
    // taking them the other way round could deadlock. An event that cannot be stored is logged and
    // lost, and the exception does not reach the completion.
    try {
        std::lock_guard event(m_MutexObjectEvent);
        m_EventListSwitch.push_back({type, std::move(param)});
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

bool NetMgr::PopEvent(EventInfo& event)
{
    std::lock_guard lock(m_MutexObjectEvent);
    if (m_EventList.empty()) return false;
    // The event is moved out so that the lock is free again before any listener runs.
    event = std::move(m_EventList.front());
    m_EventList.pop_front();
    return true;
}

void NetMgr::SwitchEvent()
{
    std::lock_guard lock(m_MutexObjectEvent);
    std::swap(m_EventList, m_EventListSwitch);
}

void NetMgr::NotifyEvent()
{
    // Events that listeners cause during delivery go to the other list, so this loop ends even if
    // each event leads to a new one. The swap comes after the drain: it hands an empty list to the
    // writers, and what it brings in waits for the next tick.
    EventInfo event;
    while (PopEvent(event)) Deliver(event);
    SwitchEvent();
}

void NetMgr::Deliver(const EventInfo& event)
{
    const PDTable& p = event.mParam;
    const uint32_t id = p.GetUInt("id");
    // The count is read again after every call: a listener registered meanwhile gets the event too.
    for (size_t i = 0; i < m_INotifyList.size(); ++i) {
        INotifyNetEvent* listener = m_INotifyList[i];
        try {
            switch (event.mType) {
            case EEventType::OnConnect: listener->OnConnect(id, p.GetBool("value")); break;
            case EEventType::OnSend: listener->OnSend(id, p.GetUInt("sendid"), p.GetInt("size")); break;
            case EEventType::OnRecv:
                listener->OnRecv(id, p.GetObject<std::shared_ptr<NetMessage>>("msg"),
                                 p.GetObject<std::shared_ptr<PacketHead>>("msg_head"));
                break;
            case EEventType::OnDiscon: listener->OnDiscon(id, p.GetString("reason")); break;
            }
        } catch (const std::exception& e) {
            // A throwing listener ends this event for those registered after it; the next event
            // starts again with the first listener.
            engine::Log::Error(e.what());
            return;
        } catch (...) {
            engine::Log::Error("net listener threw");
            return;
        }
    }
}
