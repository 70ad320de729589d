#pragma once

#include <cstdint>

/// Reply ids of the game-server services. The gather request has no reply, so from TOP_LIST on a reply id is
/// its request id plus 4999; 10010 is reserved. The endless services reply under their request ids instead.
enum class G2C : uint32_t {
    BEGIN = 10000,
    SERVER_INFO = 10001,
    G2C_GET_ACTIVITY_LIST = 10002,
    G2C_GET_LUCKYCHEST_LIST = 10003,
    G2C_GET_LUCKYCHEST_AWARD = 10004,
    GET_ENDLESS_INFO = 10005,
    G2C_GET_CLIENT_SWITCH = 10006,
    G2C_GET_NOTICE_MSG = 10007,
    G2C_SEND_CUSTOM_SERVICE = 10008,
    G2C_EXCHANGE_CDKEY = 10009,
    /// Reserved: no message uses it.
    RESERVED = 10010,
    TOP_LIST = 10011,
    GET_ENDLESS_WINNER_LIST = 10012,
    UPLOAD_SCORE = 10013,
    GET_ENDLESS_AWARD = 10014,
    GET_ONLINE_AWARD_LIST = 10015,
    GET_ADS_ID = 10016,
    END = 10017,
};
