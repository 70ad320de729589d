#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "netpeer/WireWriter.h"

namespace netpeer {

/// The own ad service's records as its servers write and read them, apart from the game's codec.
class AdWire {
public:
    static constexpr uint32_t GET_ADS = 6501;
    static constexpr uint32_t UPLOAD_ADS_STATUS = 6502;
    static constexpr uint32_t GET_SERVER_ADDR = 6503;

    /// One ad of the list as the ad server sends it.
    struct Ad {
        int32_t id = 0;
        int32_t version = 1;
        uint8_t type = 0;
        std::string name;
        std::string packageName;
        std::string addr;
        std::string url;
    };
    /// 6503 to the directory: sales platform, language, game id, version code.
    struct ServerAddrRequest {
        int32_t spId = 0;
        uint8_t lang = 0;
        int32_t gameId = 0;
        int32_t versionCode = 0;
    };
    /// 6501 to the ad server.
    struct AdsRequest {
        int32_t spId = 0;
        int32_t gameId = 0;
        uint64_t instanceId = 0;
    };
    /// 6502 to the ad server.
    struct StatusUpload {
        int32_t spId = 0;
        int32_t gameId = 0;
        uint64_t instanceId = 0;
        int32_t adId = 0;
        int32_t showCnt = 0;
        int32_t clickCnt = 0;
    };

    /// The 6503 reply: address, port, hand-over flag, host and IPv6 texts.
    static std::vector<uint8_t> ServerAddrReply(const std::array<uint8_t, 4>& ip, uint16_t port, bool isThisConnect,
                                                const std::string& host, const std::string& ipv6);
    /// The 6501 reply: the installation id and at most 255 ads (the rest are left out).
    static std::vector<uint8_t> AdsReply(uint64_t instanceId, const std::vector<Ad>& ads);
    /// The requests; none when the payload is not exactly the record.
    static std::optional<ServerAddrRequest> ReadServerAddrRequest(const std::vector<uint8_t>& payload);
    static std::optional<AdsRequest> ReadAdsRequest(const std::vector<uint8_t>& payload);
    static std::optional<StatusUpload> ReadStatusUpload(const std::vector<uint8_t>& payload);
};

}  // namespace netpeer
