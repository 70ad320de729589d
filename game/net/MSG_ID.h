#pragma once

#include <cstdint>

/// Message ids of the start-up exchange. Every reply comes back under its request's id; the ids 5001 to 5005
/// also name other game-server services (C2G), so a receiver tells them apart by the connection.
enum class MSG_ID : uint32_t {
    BEGIN = 5000,
    GET_GAME_SERVER_ADDR = 5001,
    GET_SWITCH_VALUE = 5002,
    UPLOAD_PLAYER_STATUS = 5003,
    GET_NOTICE = 5004,
    GET_ACTIVITY_LIST = 5005,
    RTT = 25000,
    UPLOAD_EVENT = 99999,
    END = 100000,
};
