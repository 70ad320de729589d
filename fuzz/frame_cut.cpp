// Cuts frames out of arbitrary bytes the way the connection manager does with its receive buffer.
// Input: a signed start byte, a signed count adjustment, then the buffer.
#include <algorithm>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "net/NetMessage.h"
#include "net/NetMessageBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const int32_t start = static_cast<int8_t>(data[0]);
    std::span<const uint8_t> buffer(data + 2, size - 2);
    int32_t available = static_cast<int32_t>(buffer.size()) - std::max(start, 0) + static_cast<int8_t>(data[1]);

    int32_t at = start;
    while (auto msg = NetMessage::UnPackMessage(buffer, at, available)) {
        const int32_t total = msg->pTotalMessageSize();
        FUZZ_CHECK(total >= NetMessage::HEAD_SIZE && total <= available);
        FUZZ_CHECK(at >= 0 && static_cast<size_t>(at) + static_cast<size_t>(total) <= buffer.size());
        FUZZ_CHECK(!msg->encrypt());

        auto head = NetMessageBuilder::instance().GetPacketHead(msg);
        FUZZ_CHECK((head != nullptr) == (msg->pBackDataSize() >= PacketHead::GetSize()));

        // Scrambling undoes itself: packing the cut message again gives the bytes it was cut from.
        std::vector<uint8_t> frame = msg->PackMessage();
        FUZZ_CHECK(std::equal(frame.begin(), frame.end(), buffer.begin() + at, buffer.begin() + at + total));

        at += total;
        available -= total;
    }
    return 0;
}
