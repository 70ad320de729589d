/*
 * Times one probe message per measurement. Analyse fills an AnalyseUnit and starts a routine,
 * which puts the unit in m_AnalyseUnitList and then looks at it once per frame. The net events
 * find the unit there by connection id and write its state and ackTime, so a unit has to be listed
 * before an event can reach it. Every return from a routine reports once and drops the unit.
 */
#include "net/RTTAnalysis.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "net/NetMessageBuilder.h"
#include "net/NetMgr.h"
#include "net/messages/C2S_RTT.h"

namespace {

engine::Handle<RTTAnalysis> gInstance;

}  // namespace

RTTAnalysis& RTTAnalysis::instance()
{
    if (RTTAnalysis* probe = gInstance.Get()) return *probe;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::KeepAcrossLoads(go);
    RTTAnalysis* probe = go->AddComponent<RTTAnalysis>();
    gInstance = engine::Handle<RTTAnalysis>(probe);
    // Registered only on the path that creates the component, so repeated calls do not register it
    // again.
    NetMgr::instance().RegINotifyNetEvent(probe);
    return *probe;
}

void RTTAnalysis::OnDestroy()
{
    if (gInstance.Get() == this) gInstance.Reset();
}

void RTTAnalysis::Analyse(const std::string& ip, int32_t port, uint32_t msgId, AnalyseCallback callback)
{
    auto unit = std::make_shared<AnalyseUnit>();
    unit->ip = ip;
    unit->port = port;
    StartRoutine(AnalyseNew(std::move(unit), msgId, std::move(callback)));
}

void RTTAnalysis::Analyse(uint32_t connId, uint32_t msgId, AnalyseCallback callback)
{
    // Id 0 is refused at once: the callback runs before this call returns, and no unit is listed.
    if (connId == 0) {
        if (callback) callback(FAILED);
        return;
    }
    auto unit = std::make_shared<AnalyseUnit>();
    unit->connId = connId;
    StartRoutine(AnalyseOn(std::move(unit), msgId, std::move(callback)));
}

engine::Routine RTTAnalysis::AnalyseNew(std::shared_ptr<AnalyseUnit> unit, uint32_t msgId, AnalyseCallback callback)
{
    // The callback is a by-value coroutine parameter, so it lives in the coroutine frame and this
    // reference stays valid across the waits.
    auto report = [&callback](float value) {
        if (callback) callback(value);
    };
    NetMgr& net = NetMgr::instance();
    unit->state = ConnState::CONNNECTING;
    unit->connId = net.CreateTcpConnect(unit->ip, unit->port);
    m_AnalyseUnitList.push_back(unit);
    float waited = 0.0f;
    do {
        co_await engine::WaitNextFrame{};
        waited += engine::Time::UnscaledDeltaTime();
        // Tested before the state, so a connect that lands in the very frame that passes 5 seconds
        // still fails.
        if (waited > TIME_OUT) {
            report(FAILED);
            net.DisConn(unit->connId);
            Drop(unit);
            co_return;
        }
    } while (unit->state == ConnState::CONNNECTING);
    if (unit->state != ConnState::CONNECTED) {
        report(FAILED);
        Drop(unit);
        co_return;
    }
    // 0 stands for "no answer yet" in the loop below, so it is set before the probe leaves.
    unit->ackTime = 0.0f;
    const float sentAt = Send(unit->connId, msgId);
    // The answer gets a full 5 seconds of its own, whatever the connect took.
    waited = 0.0f;
    while (unit->state == ConnState::CONNECTED && unit->ackTime == 0.0f) {
        co_await engine::WaitNextFrame{};
        waited += engine::Time::UnscaledDeltaTime();
        if (waited > TIME_OUT) {
            report(FAILED);
            net.DisConn(unit->connId);
            Drop(unit);
            co_return;
        }
    }
    // An answer followed by a disconnect before the routine resumes also counts as failed.
    if (unit->state != ConnState::CONNECTED) {
        report(FAILED);
        Drop(unit);
        co_return;
    }
    // OnRecv stamps ackTime, so the wait for the next frame is not counted: sent at 12.40 and
    // answered at 12.46 gives 0.06.
    report(unit->ackTime - sentAt);
    net.DisConn(unit->connId);
    Drop(unit);
}

engine::Routine RTTAnalysis::AnalyseOn(std::shared_ptr<AnalyseUnit> unit, uint32_t msgId, AnalyseCallback callback)
{
    auto report = [&callback](float value) {
        if (callback) callback(value);
    };
    // No connect event is awaited here, so the state is set by hand and a disconnect event ends
    // the wait.
    unit->state = ConnState::CONNECTED;
    m_AnalyseUnitList.push_back(unit);
    const float sentAt = Send(unit->connId, msgId);
    if (unit->state != ConnState::CONNECTED) {
        report(FAILED);
        Drop(unit);
        co_return;
    }
    float waited = 0.0f;
    while (unit->ackTime == 0.0f) {
        co_await engine::WaitNextFrame{};
        waited += engine::Time::UnscaledDeltaTime();
        if (waited > TIME_OUT || unit->state != ConnState::CONNECTED) {
            report(FAILED);
            Drop(unit);
            co_return;
        }
    }
    report(unit->ackTime - sentAt);
    Drop(unit);
}

float RTTAnalysis::Send(uint32_t connId, uint32_t msgId)
{
    C2S_RTT probe;
    NetMgr::instance().SendTcp(connId, NetMessageBuilder::instance().PackageC2GNetData(msgId, 0, &probe));
    return engine::Time::RealtimeSinceStartup();
}

RTTAnalysis::AnalyseUnit* RTTAnalysis::First(uint32_t connId)
{
    for (const auto& unit : m_AnalyseUnitList)
        if (unit->connId == connId) return unit.get();
    return nullptr;
}

// Compares pointers, not ids, so just this unit goes; the routine's own shared pointer keeps it
// alive until the routine ends.
void RTTAnalysis::Drop(const std::shared_ptr<AnalyseUnit>& unit) { m_AnalyseUnitList.remove(unit); }

void RTTAnalysis::OnConnect(uint32_t connId, bool success)
{
    if (AnalyseUnit* unit = First(connId)) unit->state = success ? ConnState::CONNECTED : ConnState::DISCONNECTED;
}

void RTTAnalysis::OnRecv(uint32_t connId, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead> head)
{
    if (!head || head->pMsgId() != RTT_MSG_ID) return;
    if (AnalyseUnit* unit = First(connId)) unit->ackTime = engine::Time::RealtimeSinceStartup();
}

void RTTAnalysis::OnDiscon(uint32_t connId, const std::string&)
{
    if (AnalyseUnit* unit = First(connId)) unit->state = ConnState::DISCONNECTED;
}
