#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/net/TcpStream.h"
#include "foundation/PDTable.h"
#include "net/AddressFamily.h"
#include "net/ConnState.h"
#include "net/DNSResolver.h"
#include "net/INotifyNetEvent.h"

/// The process's one TCP connection manager. Clients open connections here, name them by id, send framed
/// messages and learn of everything through INotifyNetEvent. Sockets complete on the network worker, which
/// only records events under the event lock; the network tick delivers them on the main thread.
class NetMgr : public INotifyNetEvent {
public:
    enum class EEventType { OnSend = 0, OnRecv = 1, OnDiscon = 2, OnConnect = 3 };

    /// A frame waiting to go out (after a partial send, its unsent tail).
    struct SendBlock {
        uint32_t mID = 0;
        uint32_t mConnId = 0;
        std::vector<uint8_t> mData;
    };

    /// One connection.
    struct Conn {
        uint32_t mId = 0;
        ConnState mState = ConnState::NONE;
        std::shared_ptr<engine::TcpStream> mSocket;
        /// Real time at which the connect began.
        float mBeginConnectingTime = 0.0f;
        /// The first block is in flight.
        std::deque<SendBlock> mSendBufferList;
        /// Bytes of every block in the list.
        size_t mSendBufferBytes = 0;
        int32_t mReceiveBuffSize = 65536;
        std::vector<uint8_t> mReceiveBuff;
        int32_t mPacketBuffSize = 131072;
        std::vector<uint8_t> mPacketBuff;
        int32_t mPacketBuffOffset = 0;
    };

    struct EventInfo {
        EEventType mType = EEventType::OnSend;
        KivoUtility::PDTable mParam;
    };

    // What travels with each asynchronous operation to its completion.
    struct ConnectParam {
        uint32_t mConnId = 0;
        std::shared_ptr<engine::TcpStream> mSocket;
    };
    struct SendParam {
        int32_t mSendSize = 0;
        uint32_t mConnId = 0;
        std::shared_ptr<engine::TcpStream> mSocket;
    };
    struct ReceiveParam {
        int32_t mReceiveSize = 0;
        uint32_t mConnId = 0;
        std::shared_ptr<engine::TcpStream> mSocket;
    };
    struct DisconnectParam {
        uint32_t mConnId = 0;
    };

    /// An event with one bool argument.
    class NotifynetworkReachableEvent {
    public:
        void Add(std::function<void(bool)> handler) { mHandlers.push_back(std::move(handler)); }
        void Invoke(bool reachable) const
        {
            for (const auto& handler : mHandlers) handler(reachable);
        }

    private:
        std::vector<std::function<void(bool)>> mHandlers;
    };

    static constexpr float DEFAULT_CONNECTING_TIMEOUT = 30.0f;
    /// Seconds between network ticks.
    static constexpr float NORMAL_CHECK_INTERVAL = 0.03f;
    /// Bytes that may wait to go out on one connection before a peer that stopped reading ends it.
    static constexpr size_t MAX_WAITING_SEND_BYTES = 4u * 1024u * 1024u;

    static NetMgr& instance();
    static bool isInstanceExist();

    /// Creates the resolver, resets the seeds and lists, and starts the network worker.
    void DoInit();
    /// Closes every connection and empties the map; no events are queued.
    void DoDestroy();
    /// The network tick (unscaled frame time): at most every 0.03 s, delivers the queued events.
    void DoUpdate(float deltaTime);

    /// Appends the listener unless it is registered already.
    void RegINotifyNetEvent(INotifyNetEvent* listener);
    void UnregINotifyEvent(INotifyNetEvent* listener);
    /// True unless the network is not reachable (the setting net.reachability may decide instead).
    bool pIsNetworkReachable() const;
    /// Nothing: reachability changes are not watched.
    void CheckNetworkReachable() {}
    NotifynetworkReachableEvent& pNotifynetworkReachableEvent() { return mNotifynetworkReachableEvent; }

    /// Starts connecting to an address and port; the id, or 0 when it cannot start. OnConnect follows.
    uint32_t CreateTcpConnect(const std::string& address, int32_t port);
    /// The same to a host name, resolved while connecting, on a socket of the family.
    uint32_t CreateTcpConnect(const std::string& host, int32_t port, AddressFamily family);
    /// NONE for 0, an unknown id or a connection that ended.
    ConnState GetConnState(uint32_t connId);
    /// Frames the message and queues it; false when it is not accepted. Loss of the connection comes as OnDiscon.
    bool SendTcp(uint32_t connId, std::shared_ptr<NetMessage> message);
    /// Begins an orderly close of a connected connection; OnDiscon "DisConn" follows.
    void DisConn(uint32_t connId);
    DNSResolver* pDNSResolver() const { return m_DNSResolver.get(); }

    void LockSocket() { m_MutexObjectSocket.lock(); }
    void UnlockSocket() { m_MutexObjectSocket.unlock(); }
    void LockEvent() { m_MutexObjectEvent.lock(); }
    void UnlockEvent() { m_MutexObjectEvent.unlock(); }

    void OnConnect(uint32_t, bool) override {}
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead>) override {}
    void OnDiscon(uint32_t, const std::string&) override {}

    /// Cuts every whole frame off the front of a connection's reassembly buffer and queues each; false, with
    /// the reason, on a protocol error (the caller ends the connection).
    bool CutFrames(Conn& conn, std::string& protocolError);

    std::shared_ptr<DNSResolver> m_DNSResolver;
    bool m_IsIpv6 = false;
    float m_NormalCheckTi = 0.0f;
    uint32_t m_ConnIdSeed = 0;
    std::map<uint32_t, std::shared_ptr<Conn>> m_ConnDic;
    uint32_t m_SendIdSeed = 0;
    std::recursive_mutex m_MutexObjectSocket;
    std::recursive_mutex m_MutexObjectEvent;
    std::deque<EventInfo> m_EventList;
    std::deque<EventInfo> m_EventListSwitch;
    std::vector<INotifyNetEvent*> m_INotifyList;

private:
    uint32_t Open(std::shared_ptr<Conn> conn, const std::function<bool(Conn&, std::string&)>& begin);
    void AddEvent(EEventType type, KivoUtility::PDTable param);
    bool PopEvent(EventInfo& event);
    void SwitchEvent();
    void NotifyEvent();
    void Deliver(const EventInfo& event);
    void TimeOutOneConnect();
    /// Closes and removes a connection and queues OnDiscon with the reason (socket lock held).
    void Drop(uint32_t connId, const std::string& reason);
    void QueueConnect(uint32_t connId, bool success);

    // Completions, on the worker.
    void OnConnectCallback(const ConnectParam& param, const std::error_code& error);
    void OnSendCallback(const SendParam& param, const std::error_code& error, size_t sent);
    void OnRecvCallback(const ReceiveParam& param, const std::error_code& error, size_t received);
    void OnDisconCallback(const DisconnectParam& param);
    bool BeginReceive(Conn& conn, std::string& error);
    bool BeginSend(Conn& conn, std::string& error);

    NotifynetworkReachableEvent mNotifynetworkReachableEvent;
};
