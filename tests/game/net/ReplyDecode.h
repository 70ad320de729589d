#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/NetMessageBuilder.h"

/// Decodes a reply record from its payload behind a zero head, the way a listener does; none when refused.
template <typename T>
std::shared_ptr<T> Decode(const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> body(PacketHead::GetSize(), 0);
    body.insert(body.end(), payload.begin(), payload.end());
    return NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), std::make_shared<NetMessage>(body),
                                                              std::make_shared<T>());
}

/// Bytes a record of type T consumes of the payload; -1 when refused.
template <typename T>
int32_t Consumed(const std::vector<uint8_t>& payload)
{
    return T().SetBytes(payload, 0);
}
