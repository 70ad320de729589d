#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The package signature that some game-server requests carry: the setting net.pkg_sign
/// (SysParamMgr::pPackageSign) read as hexadecimal into 16 bytes, all zero when it is empty.
class PkgSign {
public:
    static constexpr size_t SIZE = 16;

    /// The signature's bytes as the settings give them now.
    static std::array<uint8_t, SIZE> FromSettings();
};
