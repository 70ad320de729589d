#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// MD5 digests (RFC 1321) through OpenSSL's libcrypto.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    /// The digest of the bytes.
    static Digest Compute(std::string_view bytes);
    /// The digest of the bytes as 32 lower-case hexadecimal digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace engine
