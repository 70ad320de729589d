#pragma once

#include <cstdint>

/// The message ids of the own ad service; a reply carries the id of its request. AS_BEGIN and AS_END only
/// bound the range.
enum class KIVO_ADS_MSG_ID : uint32_t {
    AS_BEGIN = 6500,
    /// The ad list, from the ad server.
    GET_ADS = 6501,
    /// Show and click counts of one ad, to the ad server; no reply.
    UPLOAD_ADS_STATUS = 6502,
    /// The ad server's address, from the ad directory.
    GET_SERVER_ADDR = 6503,
    AS_END = 6504,
};
