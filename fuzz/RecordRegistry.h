#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "CodecProbe.h"
#include "FuzzCheck.h"
#include "ads/A2C_GetAds.h"
#include "ads/A2C_GetServerAddr.h"
#include "net/NetMessageBuilder.h"
#include "net/messages/Dir2C_GetAdsId.h"
#include "net/messages/Dir2C_GetServerAddr.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_ExchangeCDkey.h"
#include "net/messages/G2C_GetActivityList.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "net/messages/G2C_GetAdsId.h"
#include "net/messages/G2C_GetClientSwitch.h"
#include "net/messages/G2C_GetEndlessAward.h"
#include "net/messages/G2C_GetEndlessInfo.h"
#include "net/messages/G2C_GetLuckyChestAward.h"
#include "net/messages/G2C_GetLuckyChestList.h"
#include "net/messages/G2C_GetNoticeMsg.h"
#include "net/messages/G2C_GetOnlineAwardList.h"
#include "net/messages/G2C_GetSwitchValue.h"
#include "net/messages/G2C_SendCustomService.h"
#include "net/messages/G2C_ServerInfo.h"
#include "net/messages/G2C_TopList.h"
#include "net/messages/G2C_UploadScore.h"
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
        DecodeRecord<G2C_ServerInfo>,
        DecodeRecord<G2C_GetClientSwitch>,
        DecodeRecord<G2C_GetNoticeMsg>,
        DecodeRecord<G2C_SendCustomService>,
        DecodeRecord<G2C_ExchangeCDkey>,
        DecodeRecord<G2C_GetLuckyChestList>,
        DecodeRecord<G2C_GetLuckyChestAward>,
        DecodeRecord<G2C_GetOnlineAwardList>,
        DecodeRecord<G2C_GetAdsId>,
        DecodeRecord<G2C_TopList>,
        DecodeRecord<G2C_EndlessWinnerList>,
        DecodeRecord<G2C_UploadScore>,
        DecodeRecord<G2C_GetEndlessAward>,
        DecodeRecord<G2C_GetEndlessInfo>,
        DecodeRecord<A2C_GetServerAddr>,
        DecodeRecord<A2C_GetAds>,
    };
    return decoders;
}
