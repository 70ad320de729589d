#pragma once

#include <cstdint>

/// The button ids the system message dialog reports to its caller.
class ESysMsgDlgBtn {
public:
    static constexpr int32_t OK = 0;
    static constexpr int32_t CANCEL = 1;
    static constexpr int32_t YES = 2;
    static constexpr int32_t NO = 3;
    static constexpr int32_t BUY = 4;
    static constexpr int32_t CLOSE = 5;
    static constexpr int32_t GO = 6;
    static constexpr int32_t UPGRADE = 7;
    static constexpr int32_t BUY_1 = 8;
    static constexpr int32_t BUY_2 = 9;
};
