#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// One message body (head first) and whether it is scrambled; frames it for the wire and cuts frames out of
/// a received stream. A frame is a big-endian length that counts its own 4 bytes, then the scrambled body.
class NetMessage {
public:
    /// Bytes of the length in front of every frame.
    static constexpr int32_t HEAD_SIZE = 4;
    /// The scramble mask that comes with the protocol.
    static constexpr uint8_t DEFAULT_MASK = 0x5A;

    /// No body, not scrambled.
    NetMessage() = default;
    /// A message holding the body, scrambled or not.
    explicit NetMessage(std::vector<uint8_t> backData, bool encrypted = false);
    /// Copies the other's body, flag and peer endpoint.
    NetMessage(const NetMessage& other) = default;
    NetMessage& operator=(const NetMessage& other) = default;

    /// Scrambles a present, plain body in place; false, nothing changed, otherwise.
    bool Encode();
    /// Unscrambles a present, scrambled body in place; false, nothing changed, otherwise.
    bool Decode();
    /// The whole frame. Scrambles the message's own body first, so packing it again gives the same bytes.
    std::vector<uint8_t> PackMessage();
    /// Cuts the first frame at start from the available bytes of the buffer; none when it is incomplete or its
    /// length is bad (logged). The caller drops pTotalMessageSize bytes for a message.
    static std::shared_ptr<NetMessage> UnPackMessage(std::span<const uint8_t> buffer, int32_t start, int32_t available);

    /// The body, head first; none when there is no body.
    const std::optional<std::vector<uint8_t>>& pBackData() const { return mBackData; }
    /// Length of the body (0 without one).
    int32_t pBackDataSize() const;
    /// Length of the frame: body + 4.
    int32_t pTotalMessageSize() const { return pBackDataSize() + HEAD_SIZE; }
    /// Whether the body is scrambled now.
    bool encrypt() const { return mEncrypt; }

    /// The scramble mask shared with the servers; set once from the settings at start-up.
    static void SetMask(uint8_t mask);
    static uint8_t GetMask();
    /// Scrambles or unscrambles bytes counted from position 0 of a body: even positions with the mask, odd
    /// ones with the position's low byte.
    static void Scramble(std::span<uint8_t> body, uint8_t mask);

    std::optional<std::vector<uint8_t>> mBackData;
    bool mEncrypt = false;
    /// The peer the message came from or goes to, "address:port"; empty when not known.
    std::string mEndPoint;

private:
    static inline std::atomic<uint8_t> sMask{DEFAULT_MASK};
};
