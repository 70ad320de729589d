/*
 * Plain records that pair a text key with a value of one type; numbers start at zero and flags at
 * false until assigned.
 */
#pragma once

#include <cstdint>
#include <string>

/// The key-value records of DataBehaviour's lists.
class PairBool {
public:
    std::string mKey;
    bool mValue = false;
};

class PairInt {
public:
    std::string mKey;
    int32_t mValue = 0;
};

class PairUInt {
public:
    std::string mKey;
    uint32_t mValue = 0;
};

class PairFloat {
public:
    std::string mKey;
    float mValue = 0.0f;
};

class PairString {
public:
    std::string mKey;
    std::string mValue;
};
