#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "net/DNSResolver.h"
#include "net/ESwitchValueType.h"
#include "net/INotifyNetEvent.h"
#include "net/NetData.h"
#include "net/RawNetData.h"

class C2G_UploadEvent;
class Dir2C_GetServerAddr;
class G2C_GetSwitchValue;

/// The game's start-up exchange with its servers: finds the directory server, asks it for the game server
/// (5001), asks the game server for the player id and the feature switches (5002), uploads the player's
/// status (5003) and, for a new player, has the activity list loaded (5005). Afterwards it holds the player
/// id, the game server's address and the switches for every server-backed class. A component on the
/// persistent object "[NetCodeMgr]"; main thread only, net events come through NetMgr's delivery.
class NetCodeMgr : public engine::Component, public INotifyNetEvent {
public:
    /// Who waits for a decoded reply.
    using OnRecvCallback = std::function<void(std::shared_ptr<RawNetData>)>;
    using MessageQueue = std::deque<std::shared_ptr<NetMessage>>;

    static constexpr const char* OBJECT_NAME = "[NetCodeMgr]";
    /// The store key of the player id.
    static constexpr const char* KEY_PLAYER_ID = "playerid";
    /// Scaled seconds between two tries while the network is not reachable.
    static constexpr float OFFLINE_RETRY_DELAY = 3.0f;
    /// Real seconds that must pass between two unforced status uploads.
    static constexpr float UPLOAD_STATUS_INTERVAL = 1.0f;
    /// Scaled seconds of the delayed, forced status upload.
    static constexpr float UPLOAD_STATUS_DELAY = 1.0f;
    /// Scaled seconds the cross-promotion window waits for a new player.
    static constexpr float NEWBIE_SELF_ADS_DELAY = 5.0f;
    /// The only game state in which the cross-promotion window may show.
    static constexpr const char* MAIN_MENU_STATE = "GSMainMenu";

    /// Creates the persistent object with the component, which starts the exchange, unless it exists.
    static void Init();
    /// The live component, or null before Init (or after its object is gone).
    static NetCodeMgr* instance();
    static bool isInstanceExist() { return instance() != nullptr; }

    /// The directory server's host name, fallback address and port from the settings.
    NetCodeMgr();

    /// 0 for a player the server has not named yet.
    uint32_t pPlayerId() const { return m_PlayerId; }
    /// Absent until the directory answered.
    const std::optional<std::string>& pGSAddr() const { return m_GSAddr; }
    int32_t pGSPort() const { return m_GSPort; }
    /// The player had no player id when the game started.
    bool pIsNewbie() const { return m_IsNewbie; }

    /// Bool switch t: true for 3; otherwise bit (t - 1) mod 64 of the switch word (t = 0 reads bit 63).
    bool GetSwitchBool(ESwitchValueType t) const;
    /// Number switch t: element t - 1 while the list holds it; otherwise 40 for 7 and 9, 45 for 8 and 10, 0.
    int32_t GetSwitchNumber(ESwitchValueType t) const;
    /// Number switch t while the server has sent none: 40 for 7 and 9, 45 for 8 and 10, else 0.
    static int32_t DefaultSwitchNumber(ESwitchValueType t);
    /// Whether the cross-promotion video window may show now: switch 1 on, no new-player delay, no modal page,
    /// no guide step, the boot page hidden and the main menu the current state.
    bool CanShowVideoAd() const;
    /// Always false; nothing calls it.
    bool CanShowBannerAd() const { return false; }
    /// Asks for the activity list (5005); the callback gets the decoded list. False, nothing sent and no
    /// callback kept, while the network is not reachable.
    bool BeginGetActivilyList(OnRecvCallback callback);
    /// Uploads the player's status (5003); an unforced upload within a second of the last one is dropped.
    void BeginUploadPlayerStatus(bool force);
    /// Uploads the status, forced, a second (scaled) after the last of a run of calls. Nothing calls it.
    void BeginUploadPlayerStatusDelay();
    /// Uploads an event (99999); each "guide" step once per run; held back until there is a player id.
    /// Nothing calls it.
    void BeginUploadEvent(const std::string& eventName, int32_t value1, int16_t value2, int16_t value3);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    uint32_t m_PlayerId = 0;
    /// Bool switch t in bit t - 1; 0 until the switch reply.
    uint64_t m_SwitchValueBools = 0;
    /// Number switch t at index t - 1; empty until the switch reply.
    std::vector<int32_t> m_SwitchValueNumbers;
    std::string DIR_HOST_NAME;
    int32_t DIR_PORT = 35110;
    uint32_t m_DirConn = 0;
    /// The fallback address until the first resolved one.
    std::string m_DirAddr;
    /// Messages waiting for the directory and the game-server connection.
    MessageQueue m_MsgToSendDir;
    MessageQueue m_MsgToSendGS;
    /// Event records waiting for a player id.
    std::deque<std::shared_ptr<C2G_UploadEvent>> m_MsgEventToSendGS;
    uint32_t m_GSConn = 0;
    std::optional<std::string> m_GSAddr;
    int32_t m_GSPort = 0;
    /// As the directory sent them; not used for connecting.
    std::string m_GSHost;
    std::optional<std::string> m_GSIpv6Addr;
    /// A directory host-name lookup is running.
    bool m_Resolving = false;
    OnRecvCallback m_OnRecvActivityList;
    /// The delayed upload waiting to run (0: none).
    engine::RoutineHandle m_CorUploadStatus = 0;
    /// Real time of the last status upload; none before the first, so the run's first one always goes.
    std::optional<float> m_UploadPlayerStatusLastTime;
    /// Guide steps already reported as events.
    std::vector<int32_t> m_GuideEventWasSend;
    bool m_IsNewbie = false;
    /// The new-player delay of the cross-promotion window is running.
    bool m_DelayShowSelfAds = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    engine::Routine CorConnect(float delay);
    engine::Routine CorNewbieSelfAdsDelay();
    engine::Routine CorUploadPlayerStatusDelay();
    bool BeginResolve();
    void OnResolveCB(const std::string& hostName, const std::optional<DNSResolver::HostEntry>& result);
    void BeginGetServerAddr();
    void BeginGetSwitchValue();
    void OnRecvServerAddr(const PacketHead& head, const Dir2C_GetServerAddr& record);
    void OnRecvSwitchValue(const PacketHead& head, const G2C_GetSwitchValue& record);
    void OnRecvActivityList(const std::shared_ptr<NetMessage>& msg);
    /// The one send rule: at once on a connected connection with nothing waiting, else queued, connecting
    /// first when the connection is neither connecting nor connected.
    void SendByRule(uint32_t& connId, MessageQueue& queue, const std::optional<std::string>& address, int32_t port,
                    uint32_t msgId, const NetData& record);
    /// Sends every waiting message in order.
    static void SendQueue(uint32_t connId, MessageQueue& queue);
    void SendToGS(uint32_t msgId, const NetData& record);
};
