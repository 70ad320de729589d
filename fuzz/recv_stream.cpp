// Feeds arbitrary bytes in arbitrary chunks through a connection's reassembly step, as the receive
// completion does. Input: two bytes seeding the chunk sizes, then the stream.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "net/FrameCutter.h"
#include "net/NetMessageBuilder.h"

namespace {

constexpr int32_t kReceiveSize = 65536;
constexpr int32_t kPacketSize = 131072;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    uint32_t seed = (static_cast<uint32_t>(data[0]) << 8 | data[1]) * 2654435761u + 1;
    const uint8_t* stream = data + 2;
    const size_t length = size - 2;

    static std::vector<uint8_t> buffer(kPacketSize);
    int32_t offset = 0;
    size_t fed = 0;
    std::vector<uint8_t> cut;  // every frame handed on, packed again
    bool ended = false;
    while (fed < length && !ended) {
        // The receive asks for at most the free part of the buffer, which a legal stream never fills.
        const int32_t room = std::min(kReceiveSize, kPacketSize - offset);
        FUZZ_CHECK(room > 0);
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const size_t chunk = std::min({static_cast<size_t>(1 + seed % 70000), static_cast<size_t>(room), length - fed});
        std::copy(stream + fed, stream + fed + chunk, buffer.begin() + offset);
        offset += static_cast<int32_t>(chunk);
        fed += chunk;
        std::string error;
        ended = !FrameCutter::Cut(buffer, offset,
                                  [&](std::shared_ptr<NetMessage> msg) {
                                      FUZZ_CHECK(!ended);
                                      const int32_t body = msg->pBackDataSize();
                                      FUZZ_CHECK(body == 0 || body >= PacketHead::GetSize());
                                      auto head = NetMessageBuilder::instance().GetPacketHead(msg);
                                      FUZZ_CHECK((head != nullptr) == (body > 0));
                                      std::vector<uint8_t> frame = msg->PackMessage();
                                      cut.insert(cut.end(), frame.begin(), frame.end());
                                  },
                                  error);
        FUZZ_CHECK(ended == !error.empty());
        FUZZ_CHECK(offset >= 0 && offset <= kPacketSize);
    }
    // What was handed on, then what waits in the buffer, is exactly what arrived.
    FUZZ_CHECK(cut.size() <= fed && std::equal(cut.begin(), cut.end(), stream));
    if (!ended) {
        FUZZ_CHECK(cut.size() + static_cast<size_t>(offset) == fed);
        FUZZ_CHECK(std::equal(buffer.begin(), buffer.begin() + offset, stream + cut.size()));
    }
    return 0;
}
