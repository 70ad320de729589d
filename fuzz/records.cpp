// Decodes an arbitrary body as one of the reply records: the first byte picks the record, the rest is the body.
#include <cstdint>
#include <vector>

#include "RecordRegistry.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || data[0] >= RecordRegistry().size()) return 0;
    auto msg = std::make_shared<NetMessage>(std::vector<uint8_t>(data + 1, data + size));
    RecordRegistry()[data[0]](msg);
    return 0;
}
