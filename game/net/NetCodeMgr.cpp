/*
 * Runs the start-up exchange: look up the directory's host, ask the directory for the game server,
 * then ask that server for the player id and the switches. CorConnect starts the chain, and the
 * handlers called from OnRecv carry it on by sending the next request. Both connections send
 * through SendByRule, which queues what cannot go out yet; OnConnect empties the queue. The switch
 * reply then sets off the ads, the status upload and the award list. Player id 0 means that the
 * server has not yet named this player.
 */
#include "net/NetCodeMgr.h"

#include <algorithm>

#include "data/archive/ArchiveHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "foundation/SimpleLSManager.h"
#include "net/MSG_CODE.h"
#include "net/MSG_ID.h"
#include "net/NetCodeServices.h"
#include "net/NetMessageBuilder.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "net/messages/C2Dir_GetServerAddr.h"
#include "net/messages/C2G_GetActivityListNew.h"
#include "net/messages/C2G_GetSwitchValue.h"
#include "net/messages/C2G_UploadEvent.h"
#include "net/messages/C2G_UploadPlayerStatus.h"
#include "net/messages/Dir2C_GetServerAddr.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "net/messages/G2C_GetSwitchValue.h"
#include "ui/UISystem.h"

namespace {

// Set in Awake and reset in OnDestroy; outside that span instance() gives null, so callers have to
// check it.
engine::Handle<NetCodeMgr> gInstance;

constexpr uint32_t Id(MSG_ID id) { return static_cast<uint32_t>(id); }

// Reads the record that starts after the packet head; callers test the result for null before
// using it.
template <typename T>
std::shared_ptr<T> Decode(const std::shared_ptr<NetMessage>& msg)
{
    return NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg, std::make_shared<T>());
}

}  // namespace

void NetCodeMgr::Init()
{
    // A second call changes nothing, so there is one manager object and one Awake.
    if (instance()) return;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::KeepAcrossLoads(go);
    go->AddComponent<NetCodeMgr>();
    // The archive's online-award timer asks for the red-bag switch.
    ArchiveHooks::Current().mGetSwitchBool = [](int32_t t) {
        // Without a manager the answer matches GetSwitchBool with no switches received: only the
        // endless button is on.
        const auto type = static_cast<ESwitchValueType>(t);
        const NetCodeMgr* codes = instance();
        return codes ? codes->GetSwitchBool(type) : type == ESwitchValueType::SHOW_ENDLESS_BUTTON;
    };
}

NetCodeMgr* NetCodeMgr::instance() { return gInstance.Get(); }

NetCodeMgr::NetCodeMgr()
{
    const NetSettings& settings = NetSettings::instance();
    DIR_HOST_NAME = settings.mDirHost;
    // The fallback address stands until a lookup succeeds, so the directory can be tried even when
    // its name cannot be resolved.
    m_DirAddr = settings.mDirFallback;
    DIR_PORT = settings.mDirPort;
}

void NetCodeMgr::Awake()
{
    gInstance = engine::Handle<NetCodeMgr>(this);
    NetMgr::instance().RegINotifyNetEvent(this);
    m_PlayerId = SimpleLSManager::instance().GetUInt(KEY_PLAYER_ID, 0);
    // No saved id means a new player; OnRecvSwitchValue decides this again with each reply.
    m_IsNewbie = m_PlayerId == 0;
    StartRoutine(CorConnect(0.0f));
}

void NetCodeMgr::OnDestroy()
{
    // Another instance may have taken the handle since, and it must stay registered.
    if (gInstance.Get() == this) gInstance.Reset();
}

bool NetCodeMgr::GetSwitchBool(ESwitchValueType t) const
{
    const auto n = static_cast<int32_t>(t);
    if (t == ESwitchValueType::SHOW_ENDLESS_BUTTON) return true;
    // Switch 1 reads bit 0 and switch 12 reads bit 11. The mask keeps the shift within 0 to 63;
    // NONE would give -1 and reads bit 63.
    const uint32_t bit = static_cast<uint32_t>(n - 1) & 63u;
    return ((m_SwitchValueBools >> bit) & 1u) != 0;
}

int32_t NetCodeMgr::GetSwitchNumber(ESwitchValueType t) const
{
    const auto n = static_cast<int32_t>(t);
    // The list may be shorter than the enum. With 6 numbers received, switch 6 reads element 5,
    // while switch 7 falls back to its default of 40.
    if (n >= 1 && static_cast<size_t>(n) <= m_SwitchValueNumbers.size()) return m_SwitchValueNumbers[static_cast<size_t>(n - 1)];
    return DefaultSwitchNumber(t);
}

int32_t NetCodeMgr::DefaultSwitchNumber(ESwitchValueType t)
{
    switch (t) {
        case ESwitchValueType::REWARDED_AD_ADMOB_SCALE:
        case ESwitchValueType::INTERSTITIAL_AD_ADMOB_SCALE: return 40;
        case ESwitchValueType::REWARDED_AD_VIDNETADS_SCALE:
        case ESwitchValueType::INTERSTITIAL_AD_VIDNETADS_SCALE: return 45;
        default: return 0;
    }
}

// Self ads need the switch on, no newbie delay, no open modal page, no guide or boot page, and the
// main menu as the top state. The answer holds only for the moment of the call, so it is asked
// again when a delay has ended.
bool NetCodeMgr::CanShowVideoAd() const
{
    NetCodeServices& services = NetCodeServices::Current();
    return GetSwitchBool(ESwitchValueType::SHOW_SELF_VIDEO_AD) && !m_DelayShowSelfAds &&
           UISystem::pPageController().GetModalPageCnt() == 0 && !services.IsNewbieGuiding() &&
           !services.IsBootPageVisible() && services.GetTopGameStateName() == MAIN_MENU_STATE;
}

// Waits, checks the network, resolves the directory's name and then sends the address request.
// Offline, it starts a fresh copy of itself with the retry delay and ends, so attempts go on until
// the network is reachable.
engine::Routine NetCodeMgr::CorConnect(float delay)
{
    co_await engine::WaitNextFrame{};
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    else co_await engine::WaitNextFrame{};
    NetMgr& net = NetMgr::instance();
    // Registered again on each attempt, because a restarted NetMgr has forgotten its listeners.
    net.RegINotifyNetEvent(this);
    if (!net.pIsNetworkReachable()) {
        StartRoutine(CorConnect(OFFLINE_RETRY_DELAY));
        co_return;
    }
    // Must be set before BeginResolve, which clears it when there is no resolver. Set afterwards,
    // it would leave the second loop waiting forever.
    m_Resolving = true;
    // The resolver takes one lookup a frame.
    while (!BeginResolve()) co_await engine::WaitNextFrame{};
    while (m_Resolving) co_await engine::WaitNextFrame{};
    BeginGetServerAddr();
}

bool NetCodeMgr::BeginResolve()
{
    DNSResolver* resolver = NetMgr::instance().pDNSResolver();
    if (!resolver) {
        // Counts as a finished lookup: both loops in CorConnect end and the address already in
        // m_DirAddr is used.
        m_Resolving = false;
        return true;
    }
    // The lookup can finish after this component is gone; the handle then gives null and the
    // result is dropped.
    engine::Handle<NetCodeMgr> self(this);
    return resolver->BeginResolveDNS(DIR_HOST_NAME, [self](const std::string& host, const std::optional<DNSResolver::HostEntry>& result) {
        if (NetCodeMgr* codes = self.Get()) codes->OnResolveCB(host, result);
    });
}

void NetCodeMgr::OnResolveCB(const std::string&, const std::optional<DNSResolver::HostEntry>& result)
{
    // A failed or timed-out lookup leaves the previous address in place, but the wait ends either
    // way.
    if (result && !result->empty()) m_DirAddr = result->front();
    m_Resolving = false;
}

// Packs the record and sends it at once, or queues it and makes sure a connection is on its way.
// connId and queue are references to one server's pair of members, so a new connection's id is
// stored directly in the manager.
void NetCodeMgr::SendByRule(uint32_t& connId, MessageQueue& queue, const std::optional<std::string>& address,
                            int32_t port, uint32_t msgId, const NetData& record)
{
    std::shared_ptr<NetMessage> msg = NetMessageBuilder::instance().PackageC2GNetData(msgId, m_PlayerId, &record);
    NetMgr& net = NetMgr::instance();
    const ConnState state = net.GetConnState(connId);
    // With messages still queued, an open connection is not used directly, or the new message
    // would overtake the older ones.
    if (state == ConnState::CONNECTED && queue.empty()) {
        net.SendTcp(connId, msg);
        return;
    }
    queue.push_back(msg);
    if (state == ConnState::CONNNECTING || state == ConnState::CONNECTED) return;
    // Reached when no usable connection exists. Without an address the id becomes 0 and the
    // message stays queued until a later connection sends it.
    connId = address ? net.CreateTcpConnect(*address, port) : 0;
}

void NetCodeMgr::SendQueue(uint32_t connId, MessageQueue& queue)
{
    NetMgr& net = NetMgr::instance();
    // Sent in the order they were queued.
    for (const auto& msg : queue) net.SendTcp(connId, msg);
    queue.clear();
}

void NetCodeMgr::SendToGS(uint32_t msgId, const NetData& record)
{
    SendByRule(m_GSConn, m_MsgToSendGS, m_GSAddr, m_GSPort, msgId, record);
}

void NetCodeMgr::BeginGetServerAddr()
{
    C2Dir_GetServerAddr request;
    SendByRule(m_DirConn, m_MsgToSendDir, m_DirAddr, DIR_PORT, Id(MSG_ID::GET_GAME_SERVER_ADDR), request);
}

void NetCodeMgr::BeginGetSwitchValue()
{
    C2G_GetSwitchValue request;
    SendToGS(Id(MSG_ID::GET_SWITCH_VALUE), request);
}

void NetCodeMgr::OnConnect(uint32_t connId, bool success)
{
    // A failed connect keeps the queue. The next SendByRule that finds the connection neither open
    // nor opening starts a new one, which then carries all the waiting messages.
    if (!success || connId == 0) return;
    if (connId == m_DirConn) SendQueue(connId, m_MsgToSendDir);
    else if (connId == m_GSConn) SendQueue(connId, m_MsgToSendGS);
}

void NetCodeMgr::OnDiscon(uint32_t connId, const std::string&)
{
    if (connId == 0) return;
    // Zeroing the id makes the next send open a new connection; the queue is left alone.
    if (connId == m_GSConn) m_GSConn = 0;
    else if (connId == m_DirConn) m_DirConn = 0;
}

void NetCodeMgr::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head)
{
    if (!head || connId == 0) return;
    // The connection is checked before the message id, since other services use some of the same
    // ids on connections of their own.
    if (connId == m_GSConn) {
        if (head->mMsgId == Id(MSG_ID::GET_SWITCH_VALUE)) {
            if (auto record = Decode<G2C_GetSwitchValue>(msg)) OnRecvSwitchValue(*head, *record);
        } else if (head->mMsgId == Id(MSG_ID::GET_ACTIVITY_LIST)) {
            OnRecvActivityList(msg);
        }
    } else if (connId == m_DirConn) {
        if (head->mMsgId == Id(MSG_ID::GET_GAME_SERVER_ADDR)) {
            if (auto record = Decode<Dir2C_GetServerAddr>(msg)) OnRecvServerAddr(*head, *record);
        }
    }
}

void NetCodeMgr::OnRecvServerAddr(const PacketHead& head, const Dir2C_GetServerAddr& record)
{
    if (head.mResultCode == MSG_CODE::NEED_UPGRADE) {
        engine::Log::Warning("directory asks for an upgrade; server exchange stopped");
        return;
    }
    // The address is stored before BeginGetSwitchValue below, which needs it to open a connection.
    m_GSAddr = record.GetIPText();
    m_GSPort = record.m_Port;
    m_GSHost = record.m_Host.value_or(std::string());
    if (record.m_IsThisConnect) {
        // The directory is also the game server here, so the open connection changes roles.
        // Clearing m_DirConn makes its later events count as the game server's and lets a new
        // directory request open its own connection.
        m_GSConn = m_DirConn;
        m_DirConn = 0;
        // This connection reported its connect as the directory's: what waited for the game server goes now.
        if (NetMgr::instance().GetConnState(m_GSConn) == ConnState::CONNECTED) SendQueue(m_GSConn, m_MsgToSendGS);
    }
    m_GSIpv6Addr.reset();
    // An address that does not match the IP pattern is ignored, leaving no IPv6 address at all.
    if (record.m_IPv6 && engine::Settings::IpAddress().valid(*record.m_IPv6)) m_GSIpv6Addr = record.m_IPv6;
    BeginGetSwitchValue();
}

void NetCodeMgr::OnRecvSwitchValue(const PacketHead& head, const G2C_GetSwitchValue& record)
{
    // Decided before the id is overwritten: with 0 stored and 1234 in the head, the player is a
    // newbie for this reply and no longer for the next.
    m_IsNewbie = m_PlayerId == 0;
    const bool changed = head.mPlayerId != m_PlayerId;
    m_PlayerId = head.mPlayerId;
    engine::Log::Info("player id:" + std::to_string(m_PlayerId));
    if (changed) {
        // The id changes about once per installation; losing it would make the server meet a new player.
        SimpleLSManager::instance().SetUInt(KEY_PLAYER_ID, m_PlayerId);
        SimpleLSManager::instance().Save();
    }
    m_SwitchValueBools = record.m_SwitchValueBools;
    m_SwitchValueNumbers = record.m_SwitchValueNumbers;
    NetCodeServices& services = NetCodeServices::Current();
    services.SetAdIds(record.m_VidnetAds, record.m_AdmobBanner, record.m_AdmobInterstitial, record.m_AdmobRewarded);
    // Reads the list stored just above, so it has to come after that assignment.
    services.SetVideoAdDontShowClickCount(GetSwitchNumber(ESwitchValueType::DONT_SHOW_SELF_VIDEO_AD_OVER_CLICK_COUNT));
    m_DelayShowSelfAds = false;
    if (m_IsNewbie && GetSwitchBool(ESwitchValueType::SHOW_SELF_VIDEO_AD)) {
        // Makes CanShowVideoAd false for the check below; CorNewbieSelfAdsDelay lifts it and
        // checks again.
        m_DelayShowSelfAds = true;
        StartRoutine(CorNewbieSelfAdsDelay());
    }
    if (CanShowVideoAd()) services.ShowSmallWindowsAds();
    services.InitAdsSDK();
    // Not forced, so a switch reply soon after an earlier upload does not cause another one.
    BeginUploadPlayerStatus(false);
    services.BeginGetOnlineAwardList();
    if (m_IsNewbie) services.LoadActivityList();
}

engine::Routine NetCodeMgr::CorNewbieSelfAdsDelay()
{
    co_await engine::WaitForSeconds{NEWBIE_SELF_ADS_DELAY};
    m_DelayShowSelfAds = false;
    if (CanShowVideoAd()) NetCodeServices::Current().ShowSmallWindowsAds();
}

void NetCodeMgr::OnRecvActivityList(const std::shared_ptr<NetMessage>& msg)
{
    auto record = Decode<G2C_GetActivityListNew>(msg);
    if (!record || !m_OnRecvActivityList) return;
    // Taken out and cleared before the call, so the callback can ask for the list again without
    // its new callback being erased afterwards.
    OnRecvCallback callback = std::move(m_OnRecvActivityList);
    m_OnRecvActivityList = nullptr;
    callback(record);
}

bool NetCodeMgr::BeginGetActivilyList(OnRecvCallback callback)
{
    if (!NetMgr::instance().pIsNetworkReachable()) return false;
    // One callback is held; a second call before the reply replaces it. Offline, the function has
    // already returned false and the old one stays.
    m_OnRecvActivityList = std::move(callback);
    C2G_GetActivityListNew request;
    SendToGS(Id(MSG_ID::GET_ACTIVITY_LIST), request);
    return true;
}

void NetCodeMgr::BeginUploadPlayerStatus(bool force)
{
    const float now = engine::Time::RealtimeSinceStartup();
    // The first upload has no earlier time and always passes. A forced one skips the check but
    // still restarts the interval.
    if (!force && m_UploadPlayerStatusLastTime && now - *m_UploadPlayerStatusLastTime < UPLOAD_STATUS_INTERVAL) return;
    m_UploadPlayerStatusLastTime = now;
    C2G_UploadPlayerStatus status;
    SendToGS(Id(MSG_ID::UPLOAD_PLAYER_STATUS), status);
}

void NetCodeMgr::BeginUploadPlayerStatusDelay()
{
    // Restarts the countdown, so several calls in quick succession end in one upload after the
    // last of them.
    if (m_CorUploadStatus != 0) StopRoutine(m_CorUploadStatus);
    m_CorUploadStatus = StartRoutine(CorUploadPlayerStatusDelay());
}

engine::Routine NetCodeMgr::CorUploadPlayerStatusDelay()
{
    co_await engine::WaitForSeconds{UPLOAD_STATUS_DELAY};
    // Cleared first, so a later call does not try to stop a routine that has already run its
    // course.
    m_CorUploadStatus = 0;
    BeginUploadPlayerStatus(true);
}

void NetCodeMgr::BeginUploadEvent(const std::string& eventName, int32_t value1, int16_t value2, int16_t value3)
{
    if (eventName == "guide") {
        // Each guide value is reported once in this manager's life; events with other names may
        // repeat.
        if (std::find(m_GuideEventWasSend.begin(), m_GuideEventWasSend.end(), value1) != m_GuideEventWasSend.end()) return;
        m_GuideEventWasSend.push_back(value1);
    }
    auto record = std::make_shared<C2G_UploadEvent>();
    record->m_Value1 = value1;
    record->m_Value2 = value2;
    record->m_Value3 = value3;
    record->SetEvtString(eventName);
    // Packing needs the player id for the head, so until it is known the event is kept as a record
    // and not as a finished message.
    if (m_PlayerId == 0) {
        m_MsgEventToSendGS.push_back(record);
        return;
    }
    NetMgr& net = NetMgr::instance();
    const bool connected = net.GetConnState(m_GSConn) == ConnState::CONNECTED;
    for (const auto& waiting : m_MsgEventToSendGS)
        if (connected) net.SendTcp(m_GSConn, NetMessageBuilder::instance().PackageC2GNetData(Id(MSG_ID::UPLOAD_EVENT), m_PlayerId, waiting.get()));
    m_MsgEventToSendGS.clear();
    SendToGS(Id(MSG_ID::UPLOAD_EVENT), *record);
}
