/*
 * Builds request bodies and checks received ones before they are read. A request starts as the
 * head's bytes, and the record adds its own behind them. For a received message GetPacketHead
 * reads the head, while the unpack templates in the header call CanUnpack before touching the body
 * and LogOverrun when the record does not fit.
 */
#include "net/NetMessageBuilder.h"

#include "engine/core/Log.h"
#include "foundation/Singleton.h"
#include "net/MSG_CODE.h"
#include "net/NetTypeName.h"

NetMessageBuilder& NetMessageBuilder::instance() { return Singleton<NetMessageBuilder>::Instance(); }

bool NetMessageBuilder::isInstanceExist() { return Singleton<NetMessageBuilder>::IsLoadInstance(); }

std::shared_ptr<NetMessage> NetMessageBuilder::PackageC2GNetData(uint32_t msgId, uint32_t playerId, const NetData* record)
{
    if (!record) return nullptr;
    PacketHead head;
    head.mMsgId = msgId;
    head.mPlayerId = playerId;
    head.mResultCode = MSG_CODE::SUCCESS;
    std::vector<uint8_t> body = head.GetBytes();
    record->GetBytes(body);
    return std::make_shared<NetMessage>(std::move(body));
}

std::shared_ptr<PacketHead> NetMessageBuilder::GetPacketHead(const std::shared_ptr<NetMessage>& msg)
{
    // A body too short for a head carries nothing a listener could read.
    if (!msg || msg->pBackDataSize() < PacketHead::GetSize()) return nullptr;
    auto head = std::make_shared<PacketHead>();
    head->SetBytes(*msg->mBackData);
    return head;
}

bool NetMessageBuilder::CanUnpack(int32_t headSize, const std::shared_ptr<NetMessage>& msg, const void* record)
{
    // The body's size is not compared with headSize here; that is left to the record's SetBytes,
    // whose failure the templates log.
    return headSize >= 0 && msg && record && msg->pBackDataSize() > 0;
}

void NetMessageBuilder::LogOverrun(const std::type_info& type, int32_t need, int32_t have)
{
    engine::Log::Error("record " + NetTypeName(type) + " runs past the body (need " + std::to_string(need) +
                       ", have " + std::to_string(have) + ")");
}
