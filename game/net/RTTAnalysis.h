#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "net/ConnState.h"
#include "net/INotifyNetEvent.h"
#include "net/MSG_ID.h"

/// Measures the round-trip time to a server with one small probe message, over a connection of its own or
/// one the caller holds. A component on the persistent object "[RTTAnalysis]"; nothing starts a measurement
/// at present.
class RTTAnalysis : public engine::Component, public INotifyNetEvent {
public:
    /// One measurement.
    struct AnalyseUnit {
        std::string ip;
        int32_t port = 0;
        uint32_t connId = 0;
        /// The connection's state as the probe saw it through the net events.
        ConnState state = ConnState::NONE;
        /// Real time when the answer arrived; 0 while none has.
        float ackTime = 0.0f;
    };
    /// Gets the round-trip time in seconds, or FAILED.
    using AnalyseCallback = std::function<void(float)>;

    static constexpr const char* OBJECT_NAME = "[RTTAnalysis]";
    /// The longest wait for the connect and for the answer, in seconds of unscaled time.
    static constexpr float TIME_OUT = 5.0f;
    /// What a failed measurement reports: the largest finite float.
    static constexpr float FAILED = std::numeric_limits<float>::max();
    /// The message id of every answer, whatever the request's.
    static constexpr uint32_t RTT_MSG_ID = static_cast<uint32_t>(MSG_ID::RTT);

    /// The probe, created with its object and registered with the connection manager on first use.
    static RTTAnalysis& instance();

    /// Measures over a new connection to the address and port, closed afterwards.
    void Analyse(const std::string& ip, int32_t port, uint32_t msgId, AnalyseCallback callback);
    /// Measures over an existing connection, which stays open.
    void Analyse(uint32_t connId, uint32_t msgId, AnalyseCallback callback);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// The measurements running now.
    std::list<std::shared_ptr<AnalyseUnit>> m_AnalyseUnitList;

protected:
    void OnDestroy() override;

private:
    engine::Routine AnalyseNew(std::shared_ptr<AnalyseUnit> unit, uint32_t msgId, AnalyseCallback callback);
    engine::Routine AnalyseOn(std::shared_ptr<AnalyseUnit> unit, uint32_t msgId, AnalyseCallback callback);
    /// Sends the probe under the message id with player id 0; the send time (real time).
    float Send(uint32_t connId, uint32_t msgId);
    AnalyseUnit* First(uint32_t connId);
    void Drop(const std::shared_ptr<AnalyseUnit>& unit);
};
