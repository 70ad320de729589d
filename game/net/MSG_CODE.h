/*
 * Names the values a reply head's mResultCode can be compared with; NEED_UPGRADE from the
 * directory stops the start-up exchange.
 */
#pragma once

#include <cstdint>

/// Result codes in a reply's head.
class MSG_CODE {
public:
    static constexpr int32_t SUCCESS = 0;
    static constexpr int32_t NEED_UPGRADE = 1;
    static constexpr int32_t SUGGEST_UPGRADE = 2;
    static constexpr int32_t TOP_LIST_FAIL = 3;
    static constexpr int32_t UPLOAD_SCORE_FAIL = 4;
    static constexpr int32_t EXCHANGE_FAIL = 5;
};
