/*
 * Carries the ad service's requests and replies over NetMgr connections. The Begin methods build a
 * record and hand it to Send, which transmits at once or queues it and connects if needed;
 * OnConnect then empties the matching queue. The directory's reply supplies the address that Send
 * needs to reach the ad server, so that exchange comes before a new ad server connection. OnRecv
 * passes decoded replies on to KivoAds, and OnDiscon clears the connection id.
 */
#include "ads/KivoAdsNet.h"

#include "ads/A2C_GetAds.h"
#include "ads/A2C_GetServerAddr.h"
#include "ads/AdsSettings.h"
#include "ads/C2A_GetAds.h"
#include "ads/C2A_GetServerAddr.h"
#include "ads/C2A_UploadAdsStatus.h"
#include "ads/KIVO_ADS_MSG_ID.h"
#include "ads/KivoAds.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "net/AddressFamily.h"
#include "net/NetMessageBuilder.h"
#include "net/NetMgr.h"

// Guards the instance pointer, not the queues or connection ids.
std::mutex KivoAdsNet::mSyncRoot;

namespace {

std::unique_ptr<KivoAdsNet>& Instance()
{
    static std::unique_ptr<KivoAdsNet> instance;
    return instance;
}

constexpr uint32_t Id(KIVO_ADS_MSG_ID id) { return static_cast<uint32_t>(id); }

std::optional<std::string> ParseAddress(const std::string& text)
{
    if (engine::Settings::IpAddress().valid(text)) return text;
    return std::nullopt;
}

// Skips the packet head and reads the body into a new T. Callers take null as a reply that can't
// be used and drop it.
template <typename T>
std::shared_ptr<T> Decode(const std::shared_ptr<NetMessage>& msg)
{
    return NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg, std::make_shared<T>());
}

}  // namespace

// The lock is held while the constructor runs and isn't recursive, so nothing called from the
// constructor may come back here. The returned reference is dead after ResetInstance.
KivoAdsNet& KivoAdsNet::instance()
{
    std::lock_guard lock(mSyncRoot);
    if (!Instance()) Instance() = std::make_unique<KivoAdsNet>();
    return *Instance();
}

bool KivoAdsNet::isInstanceExist()
{
    std::lock_guard lock(mSyncRoot);
    return Instance() != nullptr;
}

void KivoAdsNet::ResetInstance()
{
    std::lock_guard lock(mSyncRoot);
    Instance().reset();
}

KivoAdsNet::KivoAdsNet()
    : DIR_HOST_NAME(AdsSettings::instance().mDirHost), DIR_PORT(AdsSettings::instance().mDirPort),
      m_DirAddr(ParseAddress(AdsSettings::instance().mDirAddr))
{
    // NetMgr is given this object itself for its events, so the destructor has to take it back.
    NetMgr::instance().RegINotifyNetEvent(this);
}

KivoAdsNet::~KivoAdsNet()
{
    if (NetMgr::isInstanceExist()) NetMgr::instance().UnregINotifyEvent(this);
}

void KivoAdsNet::Send(Target target, uint32_t msgId, const NetData& record)
{
    std::shared_ptr<NetMessage> msg = NetMessageBuilder::instance().PackageC2GNetData(msgId, m_PlayerId, &record);
    const bool toAS = target == Target::AdServer;
    // References, so an id assigned below lands in the member. Both directory targets share one
    // connection and one queue.
    uint32_t& connId = toAS ? m_ASConn : m_DirConn;
    MessageQueue& queue = toAS ? m_MsgToSendAS : m_MsgToSendDir;
    NetMgr& net = NetMgr::instance();
    const ConnState state = net.GetConnState(connId);
    // Sending directly needs an empty queue: with A and B still waiting, C would otherwise
    // overtake them.
    if (state == ConnState::CONNECTED && queue.empty()) {
        net.SendTcp(connId, msg);
        return;
    }
    // Queued before connecting, so the message is already there when OnConnect empties the queue.
    queue.push_back(msg);
    if (state == ConnState::CONNNECTING || state == ConnState::CONNECTED) return;
    switch (target) {
        case Target::Directory:
            connId = net.CreateTcpConnect(DIR_HOST_NAME, DIR_PORT, AddressFamily::InterNetwork);
            break;
        case Target::DirectoryByAddress:
            // Without a parsed address the id becomes 0 and the message stays queued; the ad
            // server case below does the same before the directory has replied.
            connId = m_DirAddr ? net.CreateTcpConnect(*m_DirAddr, DIR_PORT) : 0;
            break;
        case Target::AdServer:
            connId = m_ASAddr ? net.CreateTcpConnect(*m_ASAddr, m_ASPort) : 0;
            break;
    }
}

void KivoAdsNet::SendQueue(uint32_t connId, MessageQueue& queue)
{
    NetMgr& net = NetMgr::instance();
    while (!queue.empty()) {
        net.SendTcp(connId, queue.front());
        queue.pop_front();
    }
}

void KivoAdsNet::BeginGetServerAddrWithHostName()
{
    C2A_GetServerAddr request;
    Send(Target::Directory, Id(KIVO_ADS_MSG_ID::GET_SERVER_ADDR), request);
}

void KivoAdsNet::BeginGetServerAddr()
{
    C2A_GetServerAddr request;
    Send(Target::DirectoryByAddress, Id(KIVO_ADS_MSG_ID::GET_SERVER_ADDR), request);
}

void KivoAdsNet::BeginGetAds()
{
    C2A_GetAds request;
    Send(Target::AdServer, Id(KIVO_ADS_MSG_ID::GET_ADS), request);
}

void KivoAdsNet::BeginUploadAdsStatus(const AdStatusUnit& unit)
{
    C2A_UploadAdsStatus request(unit);
    Send(Target::AdServer, Id(KIVO_ADS_MSG_ID::UPLOAD_ADS_STATUS), request);
}

void KivoAdsNet::OnConnect(uint32_t connId, bool success)
{
    // Id 0 stands for no connection and would match an unused member, so it is refused first.
    // After a failed connect the queued messages are kept.
    if (!success || connId == 0) return;
    if (connId == m_DirConn) SendQueue(connId, m_MsgToSendDir);
    else if (connId == m_ASConn) SendQueue(connId, m_MsgToSendAS);
}

// Forgets the id but keeps the queue and doesn't reconnect; the next Send to that server does.
void KivoAdsNet::OnDiscon(uint32_t connId, const std::string&)
{
    if (connId == 0) return;
    if (connId == m_ASConn) m_ASConn = 0;
    else if (connId == m_DirConn) m_DirConn = 0;
}

void KivoAdsNet::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head)
{
    if (!head || connId == 0) return;
    // Both the connection and the message id must match, so an ad list arriving on the directory's
    // connection is ignored.
    if (connId == m_ASConn && head->mMsgId == Id(KIVO_ADS_MSG_ID::GET_ADS)) {
        auto record = Decode<A2C_GetAds>(msg);
        if (!record) return;
        if (KivoAds* ads = KivoAds::instance()) ads->OnRecvAdList(*record);
    } else if (connId == m_DirConn && head->mMsgId == Id(KIVO_ADS_MSG_ID::GET_SERVER_ADDR)) {
        auto record = Decode<A2C_GetServerAddr>(msg);
        if (!record) return;
        m_ASAddr = record->GetIPText();
        m_ASPort = record->m_Port;
        m_ASHost = record->m_Host;
        // The directory's own connection also serves as the ad server: with m_DirConn 7, m_ASConn
        // becomes 7 and m_DirConn 0, so the next directory request opens another. It is already
        // connected and no further OnConnect is due, so waiting ad messages are sent here.
        if (record->m_IsThisConnect) {
            m_ASConn = m_DirConn;
            m_DirConn = 0;
            if (NetMgr::instance().GetConnState(m_ASConn) == ConnState::CONNECTED) SendQueue(m_ASConn, m_MsgToSendAS);
        }
        // Cleared first, so a reply with no valid IPv6 address doesn't leave the previous one in
        // place.
        m_ASIpv6Addr.reset();
        if (!record->m_IPv6.empty() && engine::Settings::IpAddress().valid(record->m_IPv6)) m_ASIpv6Addr = record->m_IPv6;
        // Told last, when the address, port and connection are all set, so a request made from the
        // callback can already use them.
        if (KivoAds* ads = KivoAds::instance()) ads->OnRecvServerAddr(*record);
    }
}
