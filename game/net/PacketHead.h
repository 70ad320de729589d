#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The 12-byte head at the start of every message body: message id, player id and result code.
class PacketHead : public NetData {
public:
    /// Bytes of a head on the wire.
    static constexpr int32_t GetSize() { return 12; }

    void Fields(NetFieldVisitor& visitor) override;

    uint32_t pMsgId() const { return mMsgId; }
    void pMsgId(uint32_t value) { mMsgId = value; }
    uint32_t pPlayerId() const { return mPlayerId; }
    void pPlayerId(uint32_t value) { mPlayerId = value; }
    int32_t pResultCode() const { return mResultCode; }
    void pResultCode(int32_t value) { mResultCode = value; }

    uint32_t mMsgId = 0;
    /// In a request what the client knows of its own id (0 for a new player); in a reply the id the server gives.
    uint32_t mPlayerId = 0;
    /// A MSG_CODE value; requests carry SUCCESS.
    int32_t mResultCode = 0;
};
