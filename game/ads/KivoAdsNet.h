#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/INotifyNetEvent.h"

class NetData;
struct AdStatusUnit;

/// The client of the own ad service: asks the ad directory (by host name, port 13801) for the ad server
/// (6503), asks the ad server for the ad list (6501) and uploads show and click counts (6502). One queue of
/// unsent messages per server; replies go to KivoAds. One per process, never destroyed; main thread only,
/// net events come through NetMgr's delivery.
class KivoAdsNet : public INotifyNetEvent {
public:
    using MessageQueue = std::deque<std::shared_ptr<NetMessage>>;

    /// The instance, created on first use.
    static KivoAdsNet& instance();
    static bool isInstanceExist();
    /// Drop the instance, so the next use makes a fresh one (tests; the game never does).
    static void ResetInstance();

    /// The directory's host name, address and port from the settings; registers with NetMgr.
    KivoAdsNet();
    ~KivoAdsNet() override;
    KivoAdsNet(const KivoAdsNet&) = delete;
    KivoAdsNet& operator=(const KivoAdsNet&) = delete;

    /// 6503 to the directory, reached by host name over IPv4.
    void BeginGetServerAddrWithHostName();
    /// 6503 to the directory at its built-in address; nothing calls it.
    void BeginGetServerAddr();
    /// 6501 to the ad server with KivoAds's ids.
    void BeginGetAds();
    /// 6502 to the ad server with the unit's id and its counts since the last upload.
    void BeginUploadAdsStatus(const AdStatusUnit& unit);

    const std::optional<std::string>& pASAddr() const { return m_ASAddr; }
    const std::optional<std::string>& pASIpv6Addr() const { return m_ASIpv6Addr; }
    const std::string& pASHost() const { return m_ASHost; }
    int32_t pASPort() const { return m_ASPort; }
    /// Nothing to do per frame.
    void OnUpdate(float /*deltaTime*/) {}

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// Written into every head; nothing sets it.
    uint32_t m_PlayerId = 0;
    const std::string DIR_HOST_NAME;
    const int32_t DIR_PORT;
    uint32_t m_DirConn = 0;
    /// The directory's built-in address; none when the setting does not parse.
    std::optional<std::string> m_DirAddr;
    MessageQueue m_MsgToSendAS;
    MessageQueue m_MsgToSendDir;
    uint32_t m_ASConn = 0;
    /// From the directory's reply; none before it.
    std::optional<std::string> m_ASAddr;
    std::optional<std::string> m_ASIpv6Addr;
    std::string m_ASHost;
    int32_t m_ASPort = 0;

private:
    enum class Target { Directory, DirectoryByAddress, AdServer };

    /// At once on a connected connection with nothing waiting, else queued, connecting first when the
    /// connection is neither connecting nor connected.
    void Send(Target target, uint32_t msgId, const NetData& record);
    static void SendQueue(uint32_t connId, MessageQueue& queue);

    static std::mutex mSyncRoot;
};
