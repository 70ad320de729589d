#pragma once

#include <cstdint>

/// Request ids of the game-server services (u32 in the head). From 5011 on a reply id is the request id plus
/// 4999; 5011 is reserved. The ids 5001 to 5005 coincide with the start-up exchange's (MSG_ID), which the
/// servers receive with other records.
enum class C2G : uint32_t {
    BEGIN = 5000,
    SERVER_INFO = 5001,
    C2G_GET_ACTIVITY_LIST = 5002,
    C2G_GET_LUCKYCHEST_LIST = 5003,
    C2G_GET_LUCKYCHEST_AWARD = 5004,
    GET_ENDLESS_INFO = 5005,
    C2G_GET_CLIENT_SWITCH = 5006,
    C2G_GET_NOTICE_MSG = 5007,
    C2G_SEND_CUSTOM_SERVICE = 5008,
    C2G_EXCHANGE_CDKEY = 5009,
    C2G_GATHER_USER_DATA = 5010,
    /// Reserved: no message uses it.
    RESERVED = 5011,
    TOP_LIST = 5012,
    GET_ENDLESS_WINNER_LIST = 5013,
    UPLOAD_SCORE = 5014,
    GET_ENDLESS_AWARD = 5015,
    GET_ONLINE_AWARD_LIST = 5016,
    GET_ADS_ID = 5017,
    END = 5018,
};
