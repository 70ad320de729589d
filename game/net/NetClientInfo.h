#pragma once

#include <cstdint>

/// What the requests say of the client: the main object's sales platform, start-up language and version
/// code, which it hands over at start-up (the network client does not reach the shell itself).
class NetClientInfo {
public:
    static NetClientInfo& instance();

    /// MainObj::SP_ID.
    int32_t mSpId = 20010001;
    /// MainObj::LANGUAGE (ELangType: 1 to 3).
    uint8_t mLanguage = 1;
    /// MainObj::VERSION_CODE.
    int32_t mVersionCode = 1;
};
