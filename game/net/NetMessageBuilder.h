#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>

#include "net/C2G.h"
#include "net/NetData.h"
#include "net/NetMessage.h"
#include "net/PacketHead.h"
#include "net/RawNetData.h"

/// Packs request records behind a head and reads heads and reply records out of received messages.
class NetMessageBuilder {
public:
    static NetMessageBuilder& instance();
    static bool isInstanceExist();

    /// A new, unscrambled message: the head (msgId, playerId, SUCCESS), then the record's bytes; none for no
    /// record.
    std::shared_ptr<NetMessage> PackageC2GNetData(uint32_t msgId, uint32_t playerId, const NetData* record);
    /// The same under a game-server service id.
    std::shared_ptr<NetMessage> PackageC2GNetData(C2G msgId, uint32_t playerId, const NetData* record)
    {
        return PackageC2GNetData(static_cast<uint32_t>(msgId), playerId, record);
    }
    /// The head at the start of an unscrambled body; none when the body is missing or shorter than a head.
    std::shared_ptr<PacketHead> GetPacketHead(const std::shared_ptr<NetMessage>& msg);

    /// Fills a reply record from the body after headSize bytes and gives it back; none, with nothing read,
    /// for a negative headSize, no message, no record or an empty body, and none (logged) when the body ends
    /// before the record.
    template <typename T>
    std::shared_ptr<T> UnPackageToRawNetData(int32_t headSize, const std::shared_ptr<NetMessage>& msg,
                                             std::shared_ptr<T> record)
    {
        if (!CanUnpack(headSize, msg, record.get())) return nullptr;
        RawNetData& raw = *record;
        if (raw.SetBytes(*msg->mBackData, headSize) < 0) {
            LogOverrun(typeid(raw), raw.GetOverrunNeed(), raw.GetOverrunHave());
            return nullptr;
        }
        return record;
    }
    /// The same for a request record, read by the generic reader.
    template <typename T>
    std::shared_ptr<T> UnPackageToNetData(int32_t headSize, const std::shared_ptr<NetMessage>& msg,
                                          std::shared_ptr<T> record)
    {
        if (!CanUnpack(headSize, msg, record.get())) return nullptr;
        NetData& data = *record;
        if (!data.SetBytes(*msg->mBackData, headSize)) {
            const auto body = static_cast<int32_t>(msg->mBackData->size());
            LogOverrun(typeid(data), static_cast<int32_t>(data.GetByteCount()), std::max(body - headSize, 0));
            return nullptr;
        }
        return record;
    }

private:
    static bool CanUnpack(int32_t headSize, const std::shared_ptr<NetMessage>& msg, const void* record);
    static void LogOverrun(const std::type_info& type, int32_t need, int32_t have);
};
