#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "CodecProbe.h"
#include "FuzzCheck.h"
#include "net/NetMessageBuilder.h"
#include "net/messages/Dir2C_GetAdsId.h"
#include "net/messages/Dir2C_GetServerAddr.h"
#include "net/messages/G2C_GetActivityList.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "net/messages/G2C_GetSwitchValue.h"
#include "net/messages/S2C_RTT.h"

/// Decodes one reply record of type T from a message the way a listener does, and checks that a record the
/// reader accepts never claims more bytes than the body holds.
template <typename T>
void DecodeRecord(const std::shared_ptr<NetMessage>& msg)
{
    auto& builder = NetMessageBuilder::instance();
    builder.GetPacketHead(msg);
    auto record = builder.UnPackageToRawNetData(PacketHead::GetSize(), msg, std::make_shared<T>());
    if (!record) return;
    const int32_t consumed = T().SetBytes(*msg->mBackData, PacketHead::GetSize());
    FUZZ_CHECK(consumed >= 0 && consumed <= msg->pBackDataSize() - PacketHead::GetSize());
}

/// The reply records under fuzzing; an input's first byte is an index here, so append new records at the end
/// (with a seed in corpus/records/) and never reorder.
inline const std::vector<std::function<void(const std::shared_ptr<NetMessage>&)>>& RecordRegistry()
{
    static const std::vector<std::function<void(const std::shared_ptr<NetMessage>&)>> decoders = {
        DecodeRecord<CodecProbe>,
        DecodeRecord<G2C_GetActivityListNew>,
        DecodeRecord<G2C_GetActivityList>,
        DecodeRecord<S2C_RTT>,
        DecodeRecord<Dir2C_GetServerAddr>,
        DecodeRecord<G2C_GetSwitchValue>,
        DecodeRecord<Dir2C_GetAdsId>,
    };
    return decoders;
}
