/*
 * Splits a received byte stream into messages, working on the front of the buffer until less than
 * a whole frame is left. The length is checked before unpacking, so a bad one ends the
 * connection's stream instead of waiting for bytes that cannot fit.
 */
#include "net/FrameCutter.h"

#include <cstring>

#include "net/PacketHead.h"

bool FrameCutter::Cut(std::span<uint8_t> buffer, int32_t& offset,
                      const std::function<void(std::shared_ptr<NetMessage>)>& onFrame, std::string& protocolError)
{
    const auto capacity = static_cast<int32_t>(buffer.size());
    while (offset >= NetMessage::HEAD_SIZE) {
        const uint8_t* at = buffer.data();
        // The length is big-endian and counts its own 4 bytes: 00 00 01 2C is 300, a body of 296.
        // A set top bit gives a negative number, which the next check rejects.
        const auto total = static_cast<int32_t>(static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
                                                static_cast<uint32_t>(at[2]) << 8 | static_cast<uint32_t>(at[3]));
        if (total < NetMessage::HEAD_SIZE) {
            NetMessage::UnPackMessage(buffer, 0, offset);  // logs the bad length
            protocolError = "frame length " + std::to_string(total) + " below 4";
            return false;
        }
        if (total > NetMessage::HEAD_SIZE && total < NetMessage::HEAD_SIZE + PacketHead::GetSize()) {
            protocolError = "body of " + std::to_string(total - NetMessage::HEAD_SIZE) + " bytes holds no head";
            return false;
        }
        if (total > capacity) {
            protocolError = "frame length " + std::to_string(total) + " over " + std::to_string(capacity);
            return false;
        }
        auto msg = NetMessage::UnPackMessage(buffer, 0, offset);
        // Without a message the bytes stay where they are until more have been received.
        if (!msg) return true;
        const int32_t size = msg->pTotalMessageSize();
        // The regions may overlap, hence memmove. With 50 bytes held and a frame of 30, the last
        // 20 move to the front before onFrame runs.
        std::memmove(buffer.data(), buffer.data() + size, static_cast<size_t>(offset - size));
        offset -= size;
        onFrame(std::move(msg));
    }
    return true;
}
