/*
 * Frames message bodies for a byte stream and cuts them out again, scrambling on the way out and
 * unscrambling on the way in. Encode and Decode share one XOR that undoes itself, so the mEncrypt
 * flag keeps a body from being run through it twice in the same direction. Both read the shared
 * mask at the moment of the call, so changing it between them garbles the body.
 */
#include "net/NetMessage.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

NetMessage::NetMessage(std::vector<uint8_t> backData, bool encrypted)
    : mBackData(std::move(backData)), mEncrypt(encrypted)
{
}

bool NetMessage::Encode()
{
    if (!mBackData || mEncrypt) return false;
    Scramble(*mBackData, GetMask());
    mEncrypt = true;
    return true;
}

bool NetMessage::Decode()
{
    if (!mBackData || !mEncrypt) return false;
    Scramble(*mBackData, GetMask());
    mEncrypt = false;
    return true;
}

std::vector<uint8_t> NetMessage::PackMessage()
{
    const uint32_t total = static_cast<uint32_t>(pTotalMessageSize());
    std::vector<uint8_t> frame(total);
    // Highest byte first: a 296-byte body gives total 300, written as 00 00 01 2C.
    for (int i = 0; i < HEAD_SIZE; ++i) frame[i] = static_cast<uint8_t>(total >> (8 * (HEAD_SIZE - 1 - i)));
    Encode();
    if (mBackData) std::copy(mBackData->begin(), mBackData->end(), frame.begin() + HEAD_SIZE);
    return frame;
}

std::shared_ptr<NetMessage> NetMessage::UnPackMessage(std::span<const uint8_t> buffer, int32_t start, int32_t available)
{
    if (start < 0 || available < HEAD_SIZE) return nullptr;
    // Summed in 64 bits so that start + available cannot overflow int32_t.
    if (static_cast<int64_t>(buffer.size()) < static_cast<int64_t>(start) + available) {
        engine::Log::Error("Can't Unpack because overflow.");
        return nullptr;
    }
    const uint8_t* at = buffer.data() + start;
    const int32_t total = static_cast<int32_t>(static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
                                               static_cast<uint32_t>(at[2]) << 8 | static_cast<uint32_t>(at[3]));
    if (total <= 0) {
        engine::Log::Error("totalDataSize <= 0 , totalDataSize=" + std::to_string(total));
        return nullptr;
    }
    // A length below its own 4 bytes would give a negative body.
    if (total < HEAD_SIZE) {
        engine::Log::Error("totalDataSize < 4 , totalDataSize=" + std::to_string(total));
        return nullptr;
    }
    // Not logged, since the rest of the frame may still arrive.
    if (total > available) return nullptr;
    auto message = std::make_shared<NetMessage>();
    // A length of exactly 4 yields a message without a body, not null.
    if (total > HEAD_SIZE) {
        message->mBackData.emplace(at + HEAD_SIZE, at + total);
        message->mEncrypt = true;
        message->Decode();
    }
    return message;
}

int32_t NetMessage::pBackDataSize() const { return mBackData ? static_cast<int32_t>(mBackData->size()) : 0; }

void NetMessage::SetMask(uint8_t mask) { sMask.store(mask, std::memory_order_relaxed); }

uint8_t NetMessage::GetMask() { return sMask.load(std::memory_order_relaxed); }

void NetMessage::Scramble(std::span<uint8_t> body, uint8_t mask)
{
    // Position 3 is XORed with 3, position 257 with 1.
    for (size_t i = 0; i < body.size(); ++i) body[i] ^= (i & 1) ? static_cast<uint8_t>(i & 0xFF) : mask;
}
