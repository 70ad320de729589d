/*
 * Uploads one gathered record to the game server and passes connection events on to mRequest,
 * which matches them by connection id. Constructing the singleton registers it as a network
 * listener, so instance() must run before events can reach it.
 */
#include "meta/LogicGatherUserData.h"

#include "foundation/Singleton.h"
#include "net/messages/C2G_GatherUserData.h"

LogicGatherUserData::LogicGatherUserData() { ServerRequest::Listen(this); }

LogicGatherUserData& LogicGatherUserData::instance() { return Singleton<LogicGatherUserData>::Instance(); }

bool LogicGatherUserData::isInstanceExist() { return Singleton<LogicGatherUserData>::IsLoadInstance(); }

void LogicGatherUserData::BeginGatherUserData() {
    mGatherTime = mGatherTimeFreq;
    // Nothing is filled in here: what is sent is what the record's own construction put into it.
    C2G_GatherUserData record;
    mRequest.Send(this, C2G::C2G_GATHER_USER_DATA, record);
}

void LogicGatherUserData::OnConnect(uint32_t connId, bool success) { mRequest.OnConnect(connId, success); }

void LogicGatherUserData::OnDiscon(uint32_t connId, const std::string&) { mRequest.OnDiscon(connId); }

void LogicGatherUserData::OnRecv(uint32_t connId, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead> head) {
    // Answers are not decoded: only a missing head on this connection is logged.
    mRequest.IsReply(connId, head, 0);
}
